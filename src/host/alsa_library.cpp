/*
 * Looks up ALSA's sound functions by name at run time and hands them out as one table of function
 * pointers. LoadAlsaLibrary has Load fill the table on the first call and keeps the outcome, so
 * later calls cost no new lookup.
 */
#include "host/alsa_library.h"

#include <optional>

#include "host/shared_library.h"

namespace volandra {
namespace {

// All or nothing: one missing name gives an empty result, so a caller that gets a table need not
// test single entries.
std::optional<AlsaLibrary> Load() {
  const SharedLibrary library("libasound.so.2");
  AlsaLibrary alsa;
  // The chain stops at the first name not found. A symbol carries no C signature, so each name
  // must stand beside the member of its own type.
  if (library.Resolve("snd_lib_error_set_handler", alsa.lib_error_set_handler) &&
      library.Resolve("snd_pcm_open", alsa.pcm_open) &&
      library.Resolve("snd_pcm_close", alsa.pcm_close) &&
      library.Resolve("snd_pcm_hw_params_malloc", alsa.hw_params_malloc) &&
      library.Resolve("snd_pcm_hw_params_free", alsa.hw_params_free) &&
      library.Resolve("snd_pcm_hw_params_any", alsa.hw_params_any) &&
      library.Resolve("snd_pcm_hw_params_set_access", alsa.hw_params_set_access) &&
      library.Resolve("snd_pcm_hw_params_set_format", alsa.hw_params_set_format) &&
      library.Resolve("snd_pcm_hw_params_set_channels_near", alsa.hw_params_set_channels_near) &&
      library.Resolve("snd_pcm_hw_params_set_rate_near", alsa.hw_params_set_rate_near) &&
      library.Resolve("snd_pcm_hw_params_set_buffer_time_near",
                      alsa.hw_params_set_buffer_time_near) &&
      library.Resolve("snd_pcm_hw_params_set_period_time_near",
                      alsa.hw_params_set_period_time_near) &&
      library.Resolve("snd_pcm_hw_params", alsa.hw_params) &&
      library.Resolve("snd_pcm_hw_params_get_period_size", alsa.hw_params_get_period_size) &&
      library.Resolve("snd_pcm_hw_params_get_buffer_size", alsa.hw_params_get_buffer_size) &&
      library.Resolve("snd_pcm_sw_params_malloc", alsa.sw_params_malloc) &&
      library.Resolve("snd_pcm_sw_params_free", alsa.sw_params_free) &&
      library.Resolve("snd_pcm_sw_params_current", alsa.sw_params_current) &&
      library.Resolve("snd_pcm_sw_params_set_start_threshold",
                      alsa.sw_params_set_start_threshold) &&
      library.Resolve("snd_pcm_sw_params", alsa.sw_params) &&
      library.Resolve("snd_pcm_writei", alsa.pcm_writei) &&
      library.Resolve("snd_pcm_wait", alsa.pcm_wait) &&
      library.Resolve("snd_pcm_recover", alsa.pcm_recover)) {
    return alsa;
  }
  return std::nullopt;
}

}  // namespace

const AlsaLibrary* LoadAlsaLibrary() {
  // Initialised once, even with several threads calling. A failure is kept too: ALSA installed
  // later is found only after a restart.
  static const std::optional<AlsaLibrary> alsa = Load();
  // Points into the static, so callers must not free it.
  return alsa ? &*alsa : nullptr;
}

}  // namespace volandra
