/*
 * Turns a value into a tag byte with its payload, and back. WriteValue chooses the encoding by
 * type and ReadValue chooses the decoder by tag. The payloads carry no field names, so each writer
 * and its reader must agree on order and widths. Writers settle whether a value can be encoded
 * before they put the first byte, and readers reject bad content through ByteReader::Require.
 */
#include "runtime/ValueCoding.h"

#include <algorithm>
#include <optional>

#include "runtime/ComObject.h"
#include "runtime/Pictures.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

// A value begins with one byte: its VARTYPE, or one of these.
constexpr std::uint8_t kFontTag = 0x80;
// Bitmaps and icons share one layout, except that an icon's colors are followed by a mask.
constexpr std::uint8_t kBitmapTag = 0x81;
constexpr std::uint8_t kIconTag = 0x82;
constexpr std::uint8_t kByteArrayTag = 0x83;

// These bits share one byte: italic with strikethrough is 1 | 4 = 5.
constexpr std::uint8_t kItalic = 1;
constexpr std::uint8_t kUnderline = 2;
constexpr std::uint8_t kStrikethrough = 4;
// In ten-thousandths of a point. Drawing a still larger font would take memory without bound.
constexpr std::int64_t kLargestFont = 2160'0000;
// The largest scale that a DECIMAL allows.
constexpr std::uint8_t kMaxDecimalScale = 28;

// The width of a type that is stored just as a VARIANT holds it.
std::optional<std::size_t> PlainSize(VARTYPE type) {
    // A width of 0 is still an encoding, the tag alone, whereas nullopt means that the type is not
    // stored this way.
    switch (type) {
        case VT_EMPTY:
        case VT_NULL: return 0;
        case VT_I1:
        case VT_UI1: return 1;
        case VT_I2:
        case VT_UI2:
        case VT_BOOL: return 2;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT:
        case VT_R4:
        case VT_ERROR: return 4;
        case VT_I8:
        case VT_UI8:
        case VT_R8:
        case VT_CY:
        case VT_DATE: return 8;
        default: return std::nullopt;
    }
}

void WriteDecimal(ByteWriter& writer, const DECIMAL& number) {
    writer.Put<std::uint8_t>(VT_DECIMAL);
    writer.Put<std::uint8_t>(number.scale);
    writer.Put<std::uint8_t>(number.sign);
    writer.Put<std::uint64_t>(number.Lo64);
    writer.Put<std::uint32_t>(number.Hi32);
}

bool IsWellFormed(const DECIMAL& number) {
    // The sign may be 0 or DECIMAL_NEG (0x80). A sign of 0x81 leaves 1 after the mask and is
    // refused.
    return number.scale <= kMaxDecimalScale && (number.sign & ~DECIMAL_NEG) == 0;
}

Variant ReadDecimal(ByteReader& reader) {
    Variant value;
    value.decVal.scale = reader.Get<std::uint8_t>();
    value.decVal.sign = reader.Get<std::uint8_t>();
    value.decVal.Lo64 = reader.Get<std::uint64_t>();
    value.decVal.Hi32 = reader.Get<std::uint32_t>();
    ByteReader::Require(IsWellFormed(value.decVal));
    // A DECIMAL overlays the whole VARIANT, with its reserved word where vt lies. The fields set
    // above leave vt empty, and the type is set only after the check.
    value.vt = VT_DECIMAL;
    return value;
}

bool WriteByteArray(ByteWriter& writer, const SAFEARRAY* array) {
    // The caller has already checked that the elements are bytes. The lower bound is kept, so an
    // array of 1 To 3 stores bound 1, count 3 and three bytes.
    if (!array || array->cDims != 1) return false;
    writer.Put<std::uint8_t>(kByteArrayTag);
    writer.Put<std::int32_t>(array->rgsabound[0].lLbound);
    writer.PutCount(array->rgsabound[0].cElements);
    writer.PutBytes(array->pvData, array->rgsabound[0].cElements);
    return true;
}

Variant ReadByteArray(ByteReader& reader) {
    const auto lowerBound = reader.Get<std::int32_t>();
    // Taken before the array is created, so that its size follows from the bytes in hand.
    const auto bytes = reader.Take(reader.GetCount());
    Variant value;
    SAFEARRAYBOUND bound{static_cast<ULONG>(bytes.size()), lowerBound};
    value.parray = SafeArrayCreate(VT_UI1, 1, &bound);
    ByteReader::Require(value.parray != nullptr);
    // Set only once the array exists; from here on the Variant's destructor frees it.
    value.vt = VT_ARRAY | VT_UI1;
    std::ranges::copy(bytes, static_cast<std::uint8_t*>(value.parray->pvData));
    return value;
}

bool WriteFont(ByteWriter& writer, IFont& font) {
    BSTR rawName = nullptr;
    // A font without a readable name counts as having no encoding, and nothing has been written
    // yet.
    if (FAILED(font.get_Name(&rawName))) return false;
    const Bstr name(rawName);
    FONTDESC fields{};
    font.get_Size(&fields.cySize);
    font.get_Weight(&fields.sWeight);
    font.get_Charset(&fields.sCharset);
    font.get_Italic(&fields.fItalic);
    font.get_Underline(&fields.fUnderline);
    font.get_Strikethrough(&fields.fStrikethrough);

    writer.Put<std::uint8_t>(kFontTag);
    writer.PutText(View(name));
    // A CY counts ten-thousandths, so 8.25 points are stored as 82500.
    writer.Put<std::int64_t>(fields.cySize.int64);
    writer.Put<std::int16_t>(fields.sWeight);
    writer.Put<std::int16_t>(fields.sCharset);
    writer.Put<std::uint8_t>((fields.fItalic ? kItalic : 0) | (fields.fUnderline ? kUnderline : 0) |
                             (fields.fStrikethrough ? kStrikethrough : 0));
    return true;
}

Variant ReadFont(ByteReader& reader) {
    std::wstring name = reader.GetText();
    FONTDESC fields{};
    fields.cbSizeofstruct = sizeof fields;
    // Borrowed from `name`, which must therefore live until the font has been created.
    fields.lpstrName = name.data();
    // A negative size becomes 0, and 3000 points (30,000,000) become 2160 points (21,600,000).
    fields.cySize.int64 = std::clamp<std::int64_t>(reader.Get<std::int64_t>(), 0, kLargestFont);
    fields.sWeight = reader.Get<std::int16_t>();
    fields.sCharset = reader.Get<std::int16_t>();
    const auto styles = reader.Get<std::uint8_t>();
    fields.fItalic = (styles & kItalic) != 0;
    fields.fUnderline = (styles & kUnderline) != 0;
    fields.fStrikethrough = (styles & kStrikethrough) != 0;

    ComPtr<IFontDisp> font;
    Check(OleCreateFontIndirect(&fields, IID_IFontDisp, reinterpret_cast<void**>(font.GetAddressOf())));
    // The Variant adds its own reference, and the ComPtr gives up the one from creation.
    return Variant(font.Get());
}

void WritePicture(ByteWriter& writer, const Pixels& pixels) {
    writer.Put<std::uint8_t>(pixels.HasMask() ? kIconTag : kBitmapTag);
    writer.Put<std::int32_t>(pixels.size.width);
    writer.Put<std::int32_t>(pixels.size.height);
    writer.PutBytes(pixels.colors.data(), pixels.colors.size() * sizeof(std::uint32_t));
    // One byte per pixel, and none for a bitmap: a 2 by 2 icon has 16 bytes of colors and then 4
    // of mask.
    for (const bool transparent : pixels.transparent) writer.Put<std::uint8_t>(transparent);
}

Variant ReadPicture(ByteReader& reader, bool hasMask) {
    Pixels pixels;
    pixels.size.width = reader.Get<std::int32_t>();
    pixels.size.height = reader.Get<std::int32_t>();
    // Must come before the multiplication, where a negative side would turn into a huge unsigned
    // number.
    ByteReader::Require(pixels.size.width > 0 && pixels.size.height > 0);
    // Widened first, because a product such as 65536 * 65536 does not fit in 32 bits.
    const std::uint64_t count = static_cast<std::uint64_t>(pixels.size.width) * pixels.size.height;
    pixels.colors = reader.GetSequence<std::vector<std::uint32_t>>(count);
    if (hasMask) {
        const auto mask = reader.Take(count);
        pixels.transparent.assign(mask.begin(), mask.end());
    }
    const Picture picture = pixels.ToPicture();
    ByteReader::Require(picture.Get() != nullptr);
    return Variant(picture.Get());
}

bool WriteObject(ByteWriter& writer, IUnknown* object) {
    // Nothing is stored as the tag alone. A null VT_UNKNOWN therefore comes back as a null
    // VT_DISPATCH.
    if (!object) {
        writer.Put<std::uint8_t>(VT_DISPATCH);
        return true;
    }
    if (const auto font = Query<IFont>(object)) return WriteFont(writer, *font.Get());
    // Whatever is neither a font nor a picture with obtainable pixels has no encoding.
    const auto pixels = Pixels::OfPicture(object);
    if (pixels) WritePicture(writer, *pixels);
    return pixels.has_value();
}

Variant ReadPlain(ByteReader& reader, VARTYPE type) {
    const auto size = PlainSize(type);
    // Unknown tags end here: 0x84, for example, has no plain size.
    ByteReader::Require(size.has_value());
    Variant value;
    reader.GetBytes(&value.llVal, size.value_or(0));
    // Set after the bytes have arrived, so a Variant destroyed by an exception is still empty.
    value.vt = type;
    // Any nonzero Boolean, such as 1, is normalized to VARIANT_TRUE, which is -1.
    return type == VT_BOOL ? Variant(value.boolVal != VARIANT_FALSE) : value;
}

}  // namespace

bool WriteValue(ByteWriter& writer, const Variant& value) {
    if (value.IsObject()) return WriteObject(writer, value.Object());
    if (value.vt == (VT_ARRAY | VT_UI1)) return WriteByteArray(writer, value.parray);
    if (value.IsText()) {
        writer.Put<std::uint8_t>(VT_BSTR);
        writer.PutText(View(value.bstrVal));
    } else if (value.vt == VT_DECIMAL && IsWellFormed(value.decVal)) {
        WriteDecimal(writer, value.decVal);
    } else if (const auto size = PlainSize(value.vt)) {
        // One byte is enough, since the largest type with a plain size is VT_UINT, 23. That also
        // keeps these types clear of the tags from 0x80 up.
        writer.Put<std::uint8_t>(value.vt);
        writer.PutBytes(&value.llVal, *size);
    } else {
        // A malformed decimal also arrives here, because PlainSize has no width for VT_DECIMAL, as
        // do references and arrays of other types.
        return false;
    }
    return true;
}

Variant ReadValue(ByteReader& reader) {
    switch (const auto tag = reader.Get<std::uint8_t>()) {
        case VT_BSTR: return reader.GetText();
        // The cast selects the object constructor; a bare nullptr would fit several pointer
        // constructors.
        case VT_DISPATCH: return static_cast<IDispatch*>(nullptr);
        case VT_DECIMAL: return ReadDecimal(reader);
        case kFontTag: return ReadFont(reader);
        case kBitmapTag: return ReadPicture(reader, false);
        case kIconTag: return ReadPicture(reader, true);
        case kByteArrayTag: return ReadByteArray(reader);
        default: return ReadPlain(reader, tag);
    }
}

}  // namespace veyra
