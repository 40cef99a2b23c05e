#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace engine {

namespace {

// Reads errno before anything else can change it.
std::string Failure(const char* what, const std::filesystem::path& path) {
  int error = errno;
  return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

FileStepObserver& StepObserver() {
  static FileStepObserver observer = nullptr;
  return observer;
}

void Step(const char* step, const std::filesystem::path& file) {
  if (FileStepObserver observer = StepObserver()) observer(step, file);
}

void SyncFolder(const std::filesystem::path& folder) {
  Step("sync folder", folder);
  int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return;
  ::fsync(folderFd);
  ::close(folderFd);
}

}  // namespace

std::filesystem::path TemporaryPathOf(const std::filesystem::path& file) {
  auto temporary = file;
  temporary += ".tmp-" + std::to_string(::getpid());
  return temporary;
}

void RemoveLeftoverTemporaries(const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + ".tmp";
  std::error_code ec;
  for (const auto& entry :
       std::filesystem::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), ec))
    if (entry.path().filename().string().starts_with(prefix)) std::filesystem::remove(entry.path(), ec);
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file, std::string_view data,
                                               unsigned mode) {
  std::error_code ec;
  auto folder = file.parent_path();
  if (!folder.empty()) {
    std::filesystem::create_directories(folder, ec);
    if (ec) return "cannot create folder " + folder.string() + ": " + ec.message();
  }
  auto temporary = TemporaryPathOf(file);
  Step("open", temporary);
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) return Failure("cannot open", temporary);
  std::optional<std::string> error;
  // O_CREAT keeps the mode of a temporary that a killed write left behind.
  if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) error = Failure("cannot set the mode of", temporary);
  if (!error) Step("write", temporary);
  if (!error && !WriteAll(fd, data)) error = Failure("cannot write", temporary);
  if (!error) Step("sync", temporary);
  if (!error && ::fsync(fd) != 0) error = Failure("cannot write", temporary);
  if (::close(fd) != 0 && !error) error = Failure("cannot close", temporary);
  if (!error) Step("rename", file);
  if (!error && ::rename(temporary.c_str(), file.c_str()) != 0)
    error = Failure("cannot rename over the old file", temporary);
  if (error) {
    std::filesystem::remove(temporary, ec);
    return error;
  }
  SyncFolder(folder);
  return std::nullopt;
}

std::optional<std::string> RemoveFileDurably(const std::filesystem::path& file) {
  Step("remove", file);
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) return Failure("cannot remove", file);
  SyncFolder(file.parent_path());
  return std::nullopt;
}

void ObserveFileSteps(FileStepObserver observer) { StepObserver() = observer; }

std::filesystem::path DamagedPathOf(const std::filesystem::path& file) {
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  auto base = file;
  base += ".damaged-" + std::to_string(seconds);
  auto candidate = base;
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(candidate, ec); ++n) {
    candidate = base;
    candidate += "-" + std::to_string(n);
  }
  return candidate;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error) {
  auto aside = DamagedPathOf(file);
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    error = "cannot move it to " + aside.string() + ": " + ec.message();
    return std::nullopt;
  }
  return aside;
}

}  // namespace engine
