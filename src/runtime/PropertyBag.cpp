#include "runtime/PropertyBag.h"

#include "runtime/ValueCoding.h"

namespace veyra {
namespace {

constexpr std::uint32_t kSignature = 0x4275784F;  // "OxuB"
constexpr std::uint16_t kVersion = 1;

std::optional<double> NumberIn(const Variant& value) {
    switch (value.vt) {
        case VT_I2: return value.iVal;
        case VT_I4: return value.lVal;
        case VT_R4: return value.fltVal;
        case VT_R8: return value.dblVal;
        default: return std::nullopt;
    }
}

// Stricter than a script's comparison, in which Empty, "", 0 and False pass for one another.
bool StandsFor(const Variant& defaultValue, const Variant& value) {
    if (const auto number = NumberIn(value)) return number == NumberIn(defaultValue);
    if (value.vt != defaultValue.vt) return false;
    return value.vt == VT_BOOL ? value.boolVal == defaultValue.boolVal : value == defaultValue;
}

}  // namespace

std::optional<std::size_t> PropertyBag::LengthInHeader(std::span<const std::uint8_t> contents) {
    ByteReader reader(contents);
    if (contents.size() < kHeaderSize || reader.Get<std::uint32_t>() != kSignature) return std::nullopt;
    return reader.GetCount();
}

std::optional<PropertyBag> PropertyBag::FromContents(std::span<const std::uint8_t> contents) {
    if (LengthInHeader(contents) != contents.size()) return std::nullopt;
    PropertyBag bag;
    const bool wellFormed = Guarded([&] {
        ByteReader reader(contents.subspan(kHeaderSize));
        ByteReader::Require(reader.Get<std::uint16_t>() == kVersion);
        while (!reader.AtEnd()) {
            std::wstring name = reader.GetText();
            ByteReader::Require(bag.Store(std::move(name), ReadValue(reader)));
        }
    });
    return wellFormed ? std::optional(std::move(bag)) : std::nullopt;
}

Bytes PropertyBag::Contents() const {
    ByteWriter writer;
    writer.Put<std::uint32_t>(kSignature);
    const std::size_t lengthAt = writer.Size();
    writer.PutCount(0);
    writer.Put<std::uint16_t>(kVersion);
    for (const auto& [name, value] : m_Entries) {
        const std::size_t start = writer.Size();
        writer.PutText(name);
        if (!WriteValue(writer, value)) writer.CutBackTo(start);
    }
    writer.ReplaceCount(lengthAt, writer.Size());
    return writer.Finish();
}

// "CA17" and "KE17" are properties of one object, and are written and read together. Hashing them to neighbouring
// slots lets a large bag pay for a trip to memory once an object rather than once a property.
std::size_t PropertyBag::NameHash::operator()(std::wstring_view name) const {
    constexpr std::size_t kCodeLength = 2;
    constexpr std::size_t kNeighbourhood = 64;
    const std::hash<std::wstring_view> hash;
    const auto isLetter = [&](std::size_t at) { return name[at] >= L'A' && name[at] <= L'Z'; };
    std::size_t number = name.size();
    while (number > 0 && name[number - 1] >= L'0' && name[number - 1] <= L'9') --number;
    if (number < kCodeLength || !isLetter(number - 1) || !isLetter(number - 2)) return hash(name);

    const std::size_t object = hash(name.substr(0, number - kCodeLength)) * 31 + hash(name.substr(number));
    const std::size_t code = name[number - 2] * 37U + name[number - 1];
    // The index tells neighbours apart by the top of their hashes.
    return object + code % kNeighbourhood + (code << 25);
}

PropertyBag::Entry* PropertyBag::FindEntry(std::wstring_view name) const {
    return m_ByName.Find(name, [name](const Entry& entry) { return entry.name == name; });
}

bool PropertyBag::Store(std::wstring name, Variant value) {
    if (Entry* existing = FindEntry(name)) {
        existing->value = std::move(value);
        return false;
    }
    m_Entries.push_back({std::move(name), std::move(value)});
    m_ByName.Add(m_Entries.back().name, m_Entries.back());
    return true;
}

void PropertyBag::WriteProperty(std::wstring_view name, Variant value) {
    Store(std::wstring(name), std::move(value));
}

void PropertyBag::WriteProperty(std::wstring_view name, const Variant& value, const Variant& defaultValue) {
    if (!StandsFor(defaultValue, value)) WriteProperty(name, value);
}

Variant PropertyBag::ReadProperty(std::wstring_view name, const Variant& defaultValue) const {
    const Variant* value = Find(name);
    return value ? *value : defaultValue;
}

const Variant* PropertyBag::Find(std::wstring_view name) const {
    const Entry* entry = FindEntry(name);
    return entry ? &entry->value : nullptr;
}

}  // namespace veyra
