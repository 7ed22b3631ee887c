#pragma once
// A shared library opened at run time, for the parts most runs never use: their libraries and
// everything those pull in stay off the start-up path. Opened libraries are never closed.

#include <dlfcn.h>

namespace volandra {

class SharedLibrary {
 public:
  // Not open when the library cannot be loaded.
  explicit SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}
  bool IsOpen() const { return handle_ != nullptr; }

  // Sets `function` to the library's symbol `name`; false when the library or the symbol is
  // missing.
  template <typename Function>
  bool Resolve(const char* name, Function& function) const {
    function = handle_ == nullptr ? nullptr : reinterpret_cast<Function>(dlsym(handle_, name));
    return function != nullptr;
  }

 private:
  void* handle_;
};

}  // namespace volandra
