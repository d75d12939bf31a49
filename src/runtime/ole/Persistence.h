// A control's saved state is one run of bytes: the property "Template" of a bag, or a counted block of a stream.
#pragma once

#include "runtime/Variant.h"
#include "runtime/ole/ControlPart.h"

namespace veyra {

class Persistence final : public ControlPart<IPersistStreamInit, IPersistPropertyBag> {
public:
    using ControlPart::ControlPart;

    STDMETHODIMP GetClassID(CLSID* result) override;
    STDMETHODIMP InitNew() override;

    STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) override;
    STDMETHODIMP Save(IPropertyBag* bag, BOOL, BOOL) override;

    // A client changes items without the control's knowledge, and a needless save costs less than a lost one.
    STDMETHODIMP IsDirty() override { return S_OK; }
    STDMETHODIMP Load(IStream* stream) override;
    STDMETHODIMP Save(IStream* stream, BOOL) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* result) override;

private:
    Bytes SavedBytes() const;
};

}  // namespace veyra
