/*
 * Lays out a zip archive in memory. Finish walks the entries once, writing each local header, name
 * and data to the output while a matching record gathers in a second buffer. That buffer goes
 * after the last entry, and the end record then tells where it starts. Both kinds of header take
 * their shared fields from PutCommon, so these cannot disagree.
 */
#include "support/ZipWriter.h"

#include <zlib.h>

namespace glimmora {
namespace {

constexpr std::uint32_t kLocalMark = 0x04034b50, kCentralMark = 0x02014b50, kEndMark = 0x06054b50;
constexpr std::uint16_t kVersion = 20;

template <class Number>
void Put(Bytes& out, Number number) {
  // The low byte goes first whatever the machine's own order, and the type sets the width:
  // kVersion, 20 in 16 bits, becomes the bytes 20 and 0.
  for (size_t i = 0; i < sizeof(Number); ++i) out.push_back(static_cast<std::uint8_t>(number >> (8 * i)));
}

void PutName(Bytes& out, const std::string& name) { out.insert(out.end(), name.begin(), name.end()); }

// The fields that the local header and the directory share, from the version needed on.
void PutCommon(Bytes& out, const std::string& name, const Bytes& data) {
  const auto size = static_cast<std::uint32_t>(data.size());
  Put<std::uint16_t>(out, kVersion);
  Put<std::uint16_t>(out, 0);  // flags
  Put<std::uint16_t>(out, 0);  // stored
  Put<std::uint32_t>(out, 0);  // time and date
  Put<std::uint32_t>(out, static_cast<std::uint32_t>(crc32_z(0, data.data(), data.size())));
  // The packed and unpacked sizes, equal because nothing is compressed.
  Put(out, size);
  Put(out, size);
  Put(out, static_cast<std::uint16_t>(name.size()));
  Put<std::uint16_t>(out, 0);  // extra
}

}  // namespace

Bytes ZipWriter::Finish() const {
  Bytes out, directory;
  for (const auto& [name, data] : entries) {
    // Taken before the header is written, because the directory must point at its first byte; the
    // first entry gets 0.
    const auto offset = static_cast<std::uint32_t>(out.size());
    Put(out, kLocalMark);
    PutCommon(out, name, data);
    PutName(out, name);
    out.insert(out.end(), data.begin(), data.end());

    Put(directory, kCentralMark);
    Put(directory, kVersion);
    PutCommon(directory, name, data);
    Put<std::uint16_t>(directory, 0);  // comment
    Put<std::uint16_t>(directory, 0);  // disk
    Put<std::uint16_t>(directory, 0);  // internal attributes
    Put<std::uint32_t>(directory, 0);  // external attributes
    Put(directory, offset);
    PutName(directory, name);
  }
  const auto directoryAt = static_cast<std::uint32_t>(out.size());
  out.insert(out.end(), directory.begin(), directory.end());
  Put(out, kEndMark);
  Put<std::uint16_t>(out, 0);
  Put<std::uint16_t>(out, 0);
  Put(out, static_cast<std::uint16_t>(entries.size()));
  Put(out, static_cast<std::uint16_t>(entries.size()));
  Put(out, static_cast<std::uint32_t>(directory.size()));
  Put(out, directoryAt);
  Put<std::uint16_t>(out, 0);
  return out;
}

}  // namespace glimmora
