// Numbers and texts as little-endian bytes.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/Error.h"
#include "runtime/Variant.h"

namespace veyra {

static_assert(std::endian::native == std::endian::little && sizeof(wchar_t) == 2);

class ByteWriter {
public:
    void PutBytes(const void* data, std::size_t size) {
        const auto* first = static_cast<const std::uint8_t*>(data);
        m_Bytes.insert(m_Bytes.end(), first, first + size);
    }
    template <class Number>
    void Put(std::type_identity_t<Number> number) {
        PutBytes(&number, sizeof number);
    }
    void PutCount(std::size_t count) { Put<std::uint32_t>(count); }
    void PutText(std::wstring_view text) {
        PutCount(text.size());
        PutBytes(text.data(), text.size() * sizeof(wchar_t));
    }

    std::size_t Size() const { return m_Bytes.size(); }
    void ReplaceCount(std::size_t at, std::size_t count) {
        if (!std::in_range<std::uint32_t>(count)) throw AutomationError(kErrOverflow);
        std::memcpy(&m_Bytes[at], &count, sizeof(std::uint32_t));
    }
    void CutBackTo(std::size_t size) { m_Bytes.resize(size); }
    Bytes Finish() { return std::move(m_Bytes); }

private:
    Bytes m_Bytes;
};

// Throws rather than read past the end, and allocates only for bytes that are there.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_Rest(bytes) {}

    static void Require(bool wellFormed) {
        if (!wellFormed) throw AutomationError(kErrInvalidCall);
    }

    bool AtEnd() const { return m_Rest.empty(); }
    std::span<const std::uint8_t> Take(std::uint64_t count, std::size_t elementSize = 1) {
        Require(count <= m_Rest.size() / elementSize);
        const auto taken = m_Rest.first(static_cast<std::size_t>(count) * elementSize);
        m_Rest = m_Rest.subspan(taken.size());
        return taken;
    }
    void GetBytes(void* data, std::size_t size) { std::ranges::copy(Take(size), static_cast<std::uint8_t*>(data)); }
    template <class Number>
    Number Get() {
        Number number{};
        GetBytes(&number, sizeof number);
        return number;
    }
    std::uint32_t GetCount() { return Get<std::uint32_t>(); }
    template <class Sequence>
    Sequence GetSequence(std::uint64_t count) {
        const auto bytes = Take(count, sizeof(typename Sequence::value_type));
        Sequence sequence(static_cast<std::size_t>(count), 0);
        if (count > 0) std::memcpy(sequence.data(), bytes.data(), bytes.size());
        return sequence;
    }
    std::wstring GetText() { return GetSequence<std::wstring>(GetCount()); }

private:
    std::span<const std::uint8_t> m_Rest;
};

}  // namespace veyra
