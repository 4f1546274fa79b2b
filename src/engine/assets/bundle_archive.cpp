/*
 * Writes and reads zip archives wholly in memory through libzip. Write fills an empty buffer
 * source, closes the archive and copies the finished bytes out; the constructor opens an archive
 * over bytes that the object keeps, and Read unpacks one entry at a time.
 */
#include "engine/assets/bundle_archive.h"

#include <zip.h>

#include <ctime>
#include <memory>

namespace engine {
namespace {

constexpr size_t kLargestEntry = size_t{256} << 20;
/// What is larger is a picture, sound or font, which shrinks little and should open fast.
constexpr size_t kLargestDeflated = size_t{128} << 10;

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

// The 0 tells libzip not to free the bytes. It makes no copy of them either, so they must outlive
// the source and any archive that uses it.
Source SourceOf(ByteView bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The archive takes a share in the source.
zip* Open(const Source& source, int flags) {
  zip* archive = zip_open_from_source(source.get(), flags, nullptr);
  if (!archive) throw FormatError("not a zip file");
  // Opening took over the caller's reference. This second one lets the Source free its own, and
  // lets Write read the output after the archive is closed.
  zip_source_keep(source.get());
  return archive;
}

/// Zip times are local, so this is written the same in every time zone.
std::time_t FixedTime() {
  // Years count from 1900 and months from 0, so this is midnight on 1 January 2000.
  std::tm time{.tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&time);
}

}  // namespace

Bytes BundleArchive::Write(const std::map<std::string, ByteView>& entries) {
  const Source output = SourceOf({});
  std::unique_ptr<zip, void (*)(zip*)> archive(Open(output, ZIP_TRUNCATE), zip_discard);
  for (const auto& [name, bytes] : entries) {
    Source source = SourceOf(bytes);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) throw FormatError("{}: {}", name, zip_strerror(archive.get()));
    // Once added, the source belongs to the archive; before that, a throw leaves it to the
    // unique_ptr.
    source.release();
    zip_file_set_mtime(archive.get(), index, FixedTime(), 0);
    // An entry of 131072 bytes is still deflated, one of 131073 is stored.
    zip_set_file_compression(archive.get(), index, bytes.size() > kLargestDeflated ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 1);
  }
  // The entries' bytes are read only now, so the views must stay valid until here. Success also
  // frees the archive, hence the release; after a failure zip_discard still has to do it.
  if (zip_close(archive.get()) != 0) throw FormatError(zip_strerror(archive.get()));
  archive.release();

  zip_stat_t status;
  // For an empty map libzip writes no archive at all, which ends here.
  if (zip_source_stat(output.get(), &status) != 0 || zip_source_open(output.get()) != 0)
    throw FormatError("no entries");
  Bytes bytes(status.size);
  zip_source_read(output.get(), bytes.data(), bytes.size());
  zip_source_close(output.get());
  return bytes;
}

// m_bytes is declared before m_zip and so is filled first; the archive reads from it as long as it
// is open.
BundleArchive::BundleArchive(Bytes bytes) : m_bytes(std::move(bytes)), m_zip(Open(SourceOf(m_bytes), ZIP_RDONLY)) {}

BundleArchive::~BundleArchive() { zip_discard(m_zip); }

Bytes BundleArchive::Read(const std::string& name) {
  zip_stat_t status;
  if (zip_stat(m_zip, name.c_str(), 0, &status) != 0) throw FormatError("its bundle has no such entry");
  // This is the size that the archive claims, checked before a buffer of that size is allocated.
  if (status.size > kLargestEntry) throw FormatError("{} bytes are too many", status.size);
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(m_zip, status.index, 0), zip_fclose);
  Bytes bytes(status.size);
  if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) {
    throw FormatError("its entry is damaged");
  }
  return bytes;
}

}  // namespace engine
