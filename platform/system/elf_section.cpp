/*
 * Finds a section by name in an ELF file and copies its bytes out. The ELF header is checked
 * first, because the later reads copy file bytes straight into this build's own header structs. It
 * then leads to the section-name table, and the section headers are walked in index order until a
 * name matches. A read outside the file at any step ends the search with nullopt.
 */
#include "platform/system/elf_section.h"

#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>

namespace platform {
namespace {

// Reads byte ranges of a file; every read is checked against the file's size.
class FileReader {
 public:
  explicit FileReader(const std::string& path) : in_(path, std::ios::binary) {
    if (in_) {
      in_.seekg(0, std::ios::end);
      size_ = static_cast<uint64_t>(in_.tellg());
    }
  }

  bool IsOpen() const { return static_cast<bool>(in_); }

  // Comparing length with the room left avoids adding offset and length, which could wrap. With
  // 100 bytes, offset 90 and length 20, 20 exceeds 10 and the read is refused.
  bool Read(uint64_t offset, uint64_t length, void* out) {
    if (offset > size_ || length > size_ - offset) return false;
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(static_cast<char*>(out), static_cast<std::streamsize>(length));
    return static_cast<bool>(in_);
  }

  template <typename T>
  bool ReadRecord(uint64_t offset, T& out) {
    return Read(offset, sizeof(T), &out);
  }

 private:
  std::ifstream in_;
  uint64_t size_ = 0;
};

bool IsNativeElf(const ElfW(Ehdr) & header) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  constexpr unsigned char kNativeData = ELFDATA2LSB;
#else
  constexpr unsigned char kNativeData = ELFDATA2MSB;
#endif
  constexpr unsigned char kNativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
  return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
         header.e_ident[EI_CLASS] == kNativeClass && header.e_ident[EI_DATA] == kNativeData &&
         header.e_shentsize == sizeof(ElfW(Shdr));
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadElfSection(const std::string& path, std::string_view name,
                                                   size_t maxSize) {
  FileReader file(path);
  ElfW(Ehdr) header;
  if (!file.IsOpen() || !file.ReadRecord(0, header) || !IsNativeElf(header)) return std::nullopt;
  if (header.e_shnum == 0 || header.e_shstrndx >= header.e_shnum) return std::nullopt;

  auto sectionHeader = [&](unsigned index) -> std::optional<ElfW(Shdr)> {
    ElfW(Shdr) section;
    if (!file.ReadRecord(header.e_shoff + uint64_t{index} * sizeof(ElfW(Shdr)), section)) {
      return std::nullopt;
    }
    return section;
  };

  const std::optional<ElfW(Shdr)> names = sectionHeader(header.e_shstrndx);
  if (!names || names->sh_type == SHT_NOBITS) return std::nullopt;

  for (unsigned index = 0; index < header.e_shnum; ++index) {
    const std::optional<ElfW(Shdr)> section = sectionHeader(index);
    if (!section) return std::nullopt;
    // A NOBITS section occupies no bytes in the file. The sh_name check keeps the subtraction
    // below from wrapping.
    if (section->sh_type == SHT_NOBITS || section->sh_name >= names->sh_size) continue;

    // The section's name must be `name` followed by its terminating NUL.
    const uint64_t nameRoom = names->sh_size - section->sh_name;
    if (nameRoom < name.size() + 1) continue;
    std::string candidate(name.size() + 1, '\0');
    if (!file.Read(names->sh_offset + section->sh_name, candidate.size(), candidate.data())) {
      return std::nullopt;
    }
    // The NUL check rejects longer names that merely start with the wanted one, such as
    // ".text.hot" for ".text".
    if (candidate.compare(0, name.size(), name) != 0 || candidate.back() != '\0') continue;

    // Checked before the allocation, so a huge size in the header cannot claim memory.
    if (section->sh_size > maxSize) return std::nullopt;
    std::vector<uint8_t> bytes(section->sh_size);
    if (!file.Read(section->sh_offset, bytes.size(), bytes.data())) return std::nullopt;
    return bytes;
  }
  return std::nullopt;
}

}  // namespace platform
