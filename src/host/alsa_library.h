#pragma once
// The libasound functions the ALSA output uses, loaded at the first tone, so that start-up does
// not pay for the library.

#include <alsa/asoundlib.h>

namespace volandra {

struct AlsaLibrary {
  decltype(&snd_lib_error_set_handler) lib_error_set_handler = nullptr;
  decltype(&snd_pcm_open) pcm_open = nullptr;
  decltype(&snd_pcm_close) pcm_close = nullptr;
  decltype(&snd_pcm_hw_params_malloc) hw_params_malloc = nullptr;
  decltype(&snd_pcm_hw_params_free) hw_params_free = nullptr;
  decltype(&snd_pcm_hw_params_any) hw_params_any = nullptr;
  decltype(&snd_pcm_hw_params_set_access) hw_params_set_access = nullptr;
  decltype(&snd_pcm_hw_params_set_format) hw_params_set_format = nullptr;
  decltype(&snd_pcm_hw_params_set_channels_near) hw_params_set_channels_near = nullptr;
  decltype(&snd_pcm_hw_params_set_rate_near) hw_params_set_rate_near = nullptr;
  decltype(&snd_pcm_hw_params_set_buffer_time_near) hw_params_set_buffer_time_near = nullptr;
  decltype(&snd_pcm_hw_params_set_period_time_near) hw_params_set_period_time_near = nullptr;
  decltype(&snd_pcm_hw_params) hw_params = nullptr;
  decltype(&snd_pcm_hw_params_get_period_size) hw_params_get_period_size = nullptr;
  decltype(&snd_pcm_hw_params_get_buffer_size) hw_params_get_buffer_size = nullptr;
  decltype(&snd_pcm_sw_params_malloc) sw_params_malloc = nullptr;
  decltype(&snd_pcm_sw_params_free) sw_params_free = nullptr;
  decltype(&snd_pcm_sw_params_current) sw_params_current = nullptr;
  decltype(&snd_pcm_sw_params_set_start_threshold) sw_params_set_start_threshold = nullptr;
  decltype(&snd_pcm_sw_params) sw_params = nullptr;
  decltype(&snd_pcm_writei) pcm_writei = nullptr;
  decltype(&snd_pcm_wait) pcm_wait = nullptr;
  decltype(&snd_pcm_recover) pcm_recover = nullptr;
};

// The system's libasound, loaded on the first call; nullptr when it or one of the functions is
// missing.
const AlsaLibrary* LoadAlsaLibrary();

}  // namespace volandra
