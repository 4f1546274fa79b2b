#include "content/utilities/file_utils.h"

#include "engine/io/files.h"

namespace content {
namespace {

namespace fs = std::filesystem;

FileUtils::Outcome Attempt(const std::function<void()>& work) {
  try {
    work();
    return std::nullopt;
  } catch (const std::exception& error) {
    return FileFailure{error.what()};
  }
}

void RequireFolder(const Path& folder) {
  if (!fs::is_directory(folder)) throw FileError("{}: there is no such folder", folder.string());
}

}  // namespace

void FileUtils::CopyFilesRecursively(const std::string& sourcePath, const std::string& targetPath) {
  fs::create_directories(targetPath);
  // Listed first, since the target may lie inside the source.
  const fs::recursive_directory_iterator listing(sourcePath);
  for (const fs::directory_entry& entry : std::vector(begin(listing), end(listing))) {
    const Path target = targetPath / entry.path().lexically_relative(sourcePath);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else {
      fs::copy_file(entry, target, fs::copy_options::overwrite_existing);
    }
  }
}

FileUtils::Outcome FileUtils::DeleteInDir(const std::string& dir) {
  return Attempt([&] {
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry);
  });
}

FileUtils::Outcome FileUtils::Delete(const std::string& dir, bool recursive) {
  return Attempt([&] {
    RequireFolder(dir);
    recursive ? fs::remove_all(dir) : fs::remove(dir);
  });
}

FileUtils::Outcome FileUtils::CreateDir(const std::string& path) {
  return Attempt([&] { fs::create_directories(path); });
}

FileUtils::Outcome FileUtils::DeleteFile(const std::string& path) {
  return Attempt([&] {
    RequireFolder(fs::absolute(path).parent_path());
    if (fs::is_directory(path)) throw FileError("{}: it is a folder", path);
    fs::remove(path);
  });
}

FileUtils::Outcome FileUtils::WriteAllBytes(const std::string& path, ByteView bytes) {
  return Attempt([&] { WriteFile(path, bytes); });
}

void FileUtils::Describe(Type<FileUtils>& type) {
  type.Static("CopyFilesRecursively", &CopyFilesRecursively)
      .Static("DeleteInDir", &DeleteInDir)
      .Static("Delete", &Delete, {false})
      .Static("CreateDir", &CreateDir)
      .Static("DeleteFile", &DeleteFile)
      .Static("WriteAllBytes", &WriteAllBytes);
}

}  // namespace content
