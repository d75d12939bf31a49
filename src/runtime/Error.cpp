#include "runtime/Error.h"

#include <new>
#include <string_view>
#include <utility>

#include "runtime/ComObject.h"
#include "runtime/Module.h"

namespace veyra {
namespace {

struct RuntimeError {
    int number;
    std::wstring_view text;
    HRESULT cause = S_OK;  // The system's result code that means the same.
};

constexpr RuntimeError kRuntimeErrors[] = {
    {kErrInvalidCall, L"Invalid procedure call or argument", E_INVALIDARG},
    {kErrOverflow, L"Overflow", DISP_E_OVERFLOW},
    {kErrOutOfMemory, L"Out of memory", E_OUTOFMEMORY},
    {kErrSubscript, L"Subscript out of range", DISP_E_BADINDEX},
    {kErrTypeMismatch, L"Type mismatch", DISP_E_TYPEMISMATCH},
    {kErrObjectNotSet, L"Object variable not set"},
    {kErrInvalidPropertyValue, L"Invalid property value"},
    {kErrCannotCreateObject, L"ActiveX component can't create object"},
    {kErrNoSuchMember, L"Object doesn't support this property or method", DISP_E_MEMBERNOTFOUND},
    {kErrDuplicateKey, L"This key is already associated with an element of this collection"},
};

}  // namespace

std::wstring GetErrorText(int number) {
    if (std::wstring text = LoadResourceString(number); !text.empty()) return text;
    for (const RuntimeError& error : kRuntimeErrors) {
        if (error.number == number) return std::wstring(error.text);
    }
    return L"Automation error";
}

AutomationError::AutomationError(int number) : AutomationError(number, GetErrorText(number)) {}

AutomationError::AutomationError(int number, std::wstring description)
    : m_Result(number < 0 ? number : MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, number)),
      m_Description(std::move(description)) {}

AutomationError AutomationError::FromResult(HRESULT result, std::wstring description) {
    int number = HRESULT_FACILITY(result) == FACILITY_CONTROL ? HRESULT_CODE(result) : result;
    for (const RuntimeError& error : kRuntimeErrors) {
        if (error.cause == result) number = error.number;
    }
    return description.empty() ? AutomationError(number) : AutomationError(number, std::move(description));
}

int AutomationError::Number() const {
    return HRESULT_FACILITY(m_Result) == FACILITY_CONTROL ? HRESULT_CODE(m_Result) : m_Result;
}

void AutomationError::Publish() const {
    ComPtr<ICreateErrorInfo> error;
    if (FAILED(CreateErrorInfo(error.GetAddressOf()))) return;
    std::wstring source = ExecutableName() + L".VeyraUI";
    std::wstring description = m_Description;
    std::wstring helpFile = L"VeyraUI.chm";
    error->SetSource(source.data());
    error->SetDescription(description.data());
    error->SetHelpFile(helpFile.data());
    error->SetHelpContext(static_cast<DWORD>(Number()));
    SetErrorInfo(0, Query<IErrorInfo>(error.Get()).Get());
}

HRESULT PublishCurrentException() noexcept {
    SetErrorInfo(0, nullptr);
    try {
        throw;
    } catch (const AutomationError& error) {
        Guarded([&] { error.Publish(); });
        return error.Result();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

}  // namespace veyra
