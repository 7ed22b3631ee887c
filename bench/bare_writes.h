#pragma once
// The bound the exam forms are measured against: the same files written by a bare loop the same
// safe way as the program writes them (a temporary file, fsync, rename, fsync of the folder).

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

// Its wall time in milliseconds; a negative one when a file could not be written.
inline double BareWritesMilliseconds(const std::filesystem::path& folder,
                                     const std::map<std::string, std::string>& forms) {
  std::filesystem::create_directories(folder);
  const auto start = std::chrono::steady_clock::now();
  for (const auto& [name, content] : forms) {
    const std::filesystem::path temporary = folder / ("." + name + ".new");
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 ||
        write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size()) ||
        fsync(fd) != 0 || close(fd) != 0) {
      return -1;
    }
    std::filesystem::rename(temporary, folder / name);
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    fsync(dir);
    close(dir);
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}
