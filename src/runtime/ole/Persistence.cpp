#include "runtime/ole/Persistence.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "runtime/PropertyBag.h"
#include "runtime/ole/ControlParts.h"

namespace veyra {
namespace {

constexpr wchar_t kTemplateProperty[] = L"Template";
constexpr VARTYPE kByteArray = VT_ARRAY | VT_UI1;

Variant ToByteArray(const Bytes& bytes) {
    Variant array;
    array.parray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
    if (!array.parray) throw std::bad_alloc();
    array.vt = kByteArray;
    std::ranges::copy(bytes, static_cast<std::uint8_t*>(array.parray->pvData));
    return array;
}

Bytes ReadTemplate(IPropertyBag& bag, IErrorLog* log) {
    // A bag that keeps texts has to be told the type; one that keeps values may be unable to convert to an array.
    for (const VARTYPE wanted : {VARTYPE{VT_EMPTY}, kByteArray}) {
        Variant value;
        value.vt = wanted;
        if (FAILED(bag.Read(kTemplateProperty, &value, log)) || value.vt != kByteArray) continue;
        if (!value.parray || value.parray->cDims != 1 || !value.parray->pvData) break;
        const auto* first = static_cast<const std::uint8_t*>(value.parray->pvData);
        return {first, first + value.parray->rgsabound[0].cElements};
    }
    return {};
}

void ReadExactly(IStream& stream, void* target, ULONG size) {
    ULONG read = 0;
    Check(stream.Read(target, size, &read));
    if (read != size) Check(STG_E_READFAULT);
}

void WriteExactly(IStream& stream, const void* source, ULONG size) {
    ULONG written = 0;
    if (size != 0) Check(stream.Write(source, size, &written));
    if (written != size) Check(STG_E_MEDIUMFULL);
}

// Grows with what the stream really holds, not with what its length claims.
Bytes ReadContents(IStream& stream) {
    constexpr std::size_t kChunk = 0x10000;
    Bytes bytes(PropertyBag::kHeaderSize);
    ReadExactly(stream, bytes.data(), PropertyBag::kHeaderSize);
    const auto length = PropertyBag::LengthInHeader(bytes);
    if (!length) throw AutomationError::FromResult(STG_E_INVALIDHEADER);
    while (bytes.size() < *length) {
        const auto size = static_cast<ULONG>(std::min(*length - bytes.size(), kChunk));
        bytes.resize(bytes.size() + size);
        ReadExactly(stream, &bytes[bytes.size() - size], size);
    }
    return bytes;
}

}  // namespace

STDMETHODIMP Persistence::GetClassID(CLSID* result) {
    if (!result) return E_POINTER;
    *result = m_Parts.description.classId;
    return S_OK;
}

STDMETHODIMP Persistence::InitNew() {
    m_Parts.Notify(&LifeCycle::UserControl_InitProperties);
    return S_OK;
}

STDMETHODIMP Persistence::Load(IPropertyBag* bag, IErrorLog* log) {
    if (!bag) return E_POINTER;
    return ComCall([&] { m_Parts.Notify(&LifeCycle::UserControl_ReadProperties, ReadTemplate(*bag, log)); });
}

STDMETHODIMP Persistence::Save(IPropertyBag* bag, BOOL, BOOL) {
    if (!bag) return E_POINTER;
    return ComCall([&] {
        Variant value = ToByteArray(SavedBytes());
        return bag->Write(kTemplateProperty, &value);
    });
}

STDMETHODIMP Persistence::Load(IStream* stream) {
    if (!stream) return E_POINTER;
    return ComCall([&] { m_Parts.Notify(&LifeCycle::UserControl_ReadProperties, ReadContents(*stream)); });
}

STDMETHODIMP Persistence::Save(IStream* stream, BOOL) {
    if (!stream) return E_POINTER;
    return ComCall([&] {
        const Bytes bytes = SavedBytes();
        WriteExactly(*stream, bytes.data(), static_cast<ULONG>(bytes.size()));
    });
}

STDMETHODIMP Persistence::GetSizeMax(ULARGE_INTEGER* result) {
    if (!result) return E_POINTER;
    return ComCall([&] { result->QuadPart = SavedBytes().size(); });
}

Bytes Persistence::SavedBytes() const {
    const auto keepAlive = m_Parts.KeepAlive();
    return m_Parts.handlers.UserControl_WriteProperties();
}

}  // namespace veyra
