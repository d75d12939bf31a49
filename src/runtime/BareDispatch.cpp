#include "runtime/BareDispatch.h"

#include <algorithm>
#include <vector>

#include "runtime/ComResult.h"

namespace veyra {

STDMETHODIMP BareDispatch::GetTypeInfoCount(UINT* count) {
    return ComGet(count, 0);
}

STDMETHODIMP BareDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** result) {
    if (result) *result = nullptr;
    return DISP_E_BADINDEX;
}

STDMETHODIMP BareDispatch::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                                  EXCEPINFO*, UINT*) {
    if (!parameters) return E_POINTER;
    const Ref keepAlive(this);
    return ComCall([&] {
        std::vector<VARIANT> arguments(parameters->rgvarg, parameters->rgvarg + parameters->cArgs);
        std::ranges::reverse(arguments);
        Variant value;
        const HRESULT outcome = OnInvoke(member, flags, arguments, value);
        if (result) *result = value.Detach();
        return outcome;
    });
}

}  // namespace veyra
