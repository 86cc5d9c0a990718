#include "core/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/faults.h"

namespace jiaye {
namespace {

// Far beyond any file of the game's. A larger one is damaged, and is not worth the memory.
constexpr off_t kLargestFile = off_t{256} << 20;

[[noreturn]] void FailTo(std::string_view verb, const std::string& path) {
  const int error = errno;
  Fail("cannot {} {}: {}", verb, path, std::generic_category().message(error));
}

// An open file or folder.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~Descriptor() {
    if (IsOpen()) close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }
  bool Close() { return close(std::exchange(number_, -1)) == 0; }

 private:
  int number_;
};

// The next content of a file. It waits beside the file under another name, and is removed unless it is committed.
class Draft {
 public:
  // A draft that a crash left behind may be a second name of a live file, so it is removed and never written into.
  explicit Draft(const std::string& target) : target_(target), path_(target + ".tmp") { unlink(path_.c_str()); }
  ~Draft() { unlink(path_.c_str()); }
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;

  void Write(std::span<const std::string_view> pieces) {
    Descriptor file(path_, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen()) FailTo("create", path_);
    for (std::string_view rest : pieces) {
      while (!rest.empty()) {
        const ssize_t written = write(file.Number(), rest.data(), rest.size());
        if (written < 0 && errno != EINTR) FailTo("write", target_);
        if (written > 0) rest.remove_prefix(written);
      }
    }
    if (fsync(file.Number()) != 0 || !file.Close()) FailTo("write", target_);
  }

  // Takes the content of another file, which stays where it is. False when there is no such file.
  bool CopyFrom(const std::string& source) { return Link(source) || Copy(ReadWholeFile(source)); }

  // The same without copying. False when the file system has no hard links, or there is no such file.
  bool Link(const std::string& source) { return link(source.c_str(), path_.c_str()) == 0; }

  bool Copy(const std::optional<std::string>& bytes) {
    if (bytes) Write({{*bytes}});
    return bytes.has_value();
  }

  void Commit() {
    if (std::rename(path_.c_str(), target_.c_str()) != 0) FailTo("replace", target_);
  }

 private:
  std::string target_;
  std::string path_;
};

// Nothing for a file that cannot be read, such as one too large for the memory.
std::optional<std::string> ReadIfPossible(const std::string& path) {
  try {
    return ReadWholeFile(path);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

// A new name survives a power cut only once its folder is on the disk. Some file systems do not offer that.
void SyncFolder(const std::string& path) {
  const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
  if (!folder.IsOpen() || (fsync(folder.Number()) != 0 && errno != EINVAL)) FailTo("write", path);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  // Without O_NONBLOCK, a pipe in the file's place would hang the game.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  struct stat status {};
  if (!file.IsOpen() || fstat(file.Number(), &status) != 0) FailTo("open", path);
  if (!S_ISREG(status.st_mode)) Fail("cannot read {}: it is not a file", path);
  if (status.st_size > kLargestFile) Fail("cannot read {}: it is too large", path);

  std::string bytes(status.st_size, '\0');
  for (size_t filled = 0; filled < bytes.size();) {
    const ssize_t count = read(file.Number(), bytes.data() + filled, bytes.size() - filled);
    if (count < 0 && errno != EINTR) FailTo("read", path);
    if (count == 0) bytes.resize(filled);
    if (count > 0) filled += count;
  }
  return bytes;
}

void ReplaceFile(const std::string& path, std::string_view bytes, const std::string& backupPath) {
  ReplaceFile(path, std::span(&bytes, 1), backupPath);
}

void ReplaceFile(const std::string& path, std::span<const std::string_view> pieces, const std::string& backupPath) {
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  std::filesystem::create_directories(folder);

  Draft draft(path);
  draft.Write(pieces);
  std::optional<Draft> backup;
  if (!backupPath.empty() && !backup.emplace(backupPath).CopyFrom(path)) backup.reset();

  // The old backup is given up last, when the new file is safely in place.
  draft.Commit();
  if (backup) backup->Commit();
  SyncFolder(folder);
}

void KeepAside(const std::string& path, const std::string& refuge) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return;
    FailTo("look at", path);
  }
  const std::string folder = std::filesystem::absolute(path).parent_path();
  if (S_ISREG(status.st_mode)) {
    Draft copy(refuge);
    if (copy.Link(path) || copy.Copy(ReadIfPossible(path))) {
      copy.Commit();
      return SyncFolder(folder);
    }
  }
  // Neither a link nor a copy: the file goes, if only for a moment, rather than be written over.
  if (std::rename(path.c_str(), refuge.c_str()) != 0) FailTo("set aside", path);
  SyncFolder(folder);
}

}  // namespace jiaye
