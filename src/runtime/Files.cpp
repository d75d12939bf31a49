#include "runtime/Files.h"

#include <array>
#include <cstdint>
#include <string>

#include "runtime/Error.h"
#include "runtime/Handles.h"

namespace veyra {
namespace {

constexpr wchar_t kTempPrefix[] = L"Oxu";
constexpr std::size_t kMaxFileSize = INT32_MAX;

struct CloseFile {
    void operator()(HANDLE file) const { CloseHandle(file); }
};
using File = Owned<HANDLE, CloseFile>;

// The system would stop reading a name at a NUL, and so open some other file.
bool IsUsablePath(std::wstring_view path) {
    return !path.empty() && path.find(L'\0') == std::wstring_view::npos;
}

File OpenExisting(const std::wstring& path, DWORD access, DWORD sharing) {
    const HANDLE file = CreateFileW(path.c_str(), access, sharing, nullptr, OPEN_EXISTING, 0, nullptr);
    return File(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

std::wstring FolderOf(std::wstring_view path) {
    const std::size_t separator = path.find_last_of(L"\\/:");
    return separator == std::wstring_view::npos ? L"." : std::wstring(path.substr(0, separator + 1)) + L".";
}

// The name of a new, empty file in the folder; empty when none can be made.
std::wstring GetTempFile(const std::wstring& folder) {
    std::array<wchar_t, MAX_PATH> path{};
    // Not every system checks that the name fits.
    constexpr std::size_t kRoomForName = 14;
    if (folder.size() > path.size() - kRoomForName) return {};
    return GetTempFileNameW(folder.c_str(), kTempPrefix, 0, path.data()) ? path.data() : L"";
}

bool WriteThrough(const std::wstring& path, std::span<const std::uint8_t> contents) {
    const File file = OpenExisting(path, GENERIC_WRITE, 0);
    DWORD written = 0;
    return file && WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) &&
           written == contents.size() && FlushFileBuffers(file);
}

}  // namespace

std::optional<Bytes> ReadWholeFile(std::wstring_view path) {
    if (!IsUsablePath(path)) return std::nullopt;
    const File file = OpenExisting(std::wstring(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file, &size) || size.HighPart != 0 || size.LowPart > kMaxFileSize) return std::nullopt;

    Bytes contents;
    DWORD read = 0;
    const bool complete = Guarded([&] { contents.resize(size.LowPart); }) &&
                          ReadFile(file, contents.data(), size.LowPart, &read, nullptr) && read == size.LowPart;
    return complete ? std::optional(std::move(contents)) : std::nullopt;
}

bool WriteWholeFile(std::wstring_view path, std::span<const std::uint8_t> contents) {
    if (!IsUsablePath(path) || contents.size() > kMaxFileSize) return false;
    const std::wstring target(path);
    const std::wstring draft = GetTempFile(FolderOf(target));
    if (draft.empty()) return false;
    if (WriteThrough(draft, contents) && MoveFileExW(draft.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        return true;
    }
    DeleteFileW(draft.c_str());
    return false;
}

}  // namespace veyra
