// One exception type, and the two places where it stops: a COM method and a callback of the system.
#pragma once

#include <exception>
#include <string>
#include <type_traits>

#include "runtime/Win32.h"

namespace veyra {

// The runtime's error numbers.
inline constexpr int kErrInvalidCall = 5;
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrOutOfMemory = 7;
inline constexpr int kErrSubscript = 9;
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrObjectNotSet = 91;
inline constexpr int kErrInvalidPropertyValue = 380;
inline constexpr int kErrCannotCreateObject = 429;
inline constexpr int kErrNoSuchMember = 438;
inline constexpr int kErrDuplicateKey = 457;

// The component's own, whose texts are in the string table.
inline constexpr int kErrPictureFile = 30001;
inline constexpr int kErrInvalidPicture = 30002;
inline constexpr int kErrElementNotFound = 30003;
inline constexpr int kErrImagesPresent = 30004;
inline constexpr int kErrInvalidObjectType = 30005;
inline constexpr int kErrInvalidShortcut = 30006;

// The string table's text for a number, or else the runtime's.
std::wstring GetErrorText(int number);

class AutomationError : public std::exception {
public:
    explicit AutomationError(int number);
    AutomationError(int number, std::wstring description);
    // A failure of the system or of somebody else's object.
    static AutomationError FromResult(HRESULT result, std::wstring description = {});

    // The error number as a client sees it.
    int Number() const;
    HRESULT Result() const { return m_Result; }
    const char* what() const noexcept override { return "automation error"; }

    // Makes this the thread's error object.
    void Publish() const;

private:
    HRESULT m_Result;
    std::wstring m_Description;
};

// Throws a failure.
inline void Check(HRESULT result) {
    if (FAILED(result)) throw AutomationError::FromResult(result);
}

// Turns the exception in flight into a result code and an error object.
HRESULT PublishCurrentException() noexcept;

// Runs the body of a COM method, which returns a result code or nothing.
template <class Body>
HRESULT ComCall(Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (...) {
        return PublishCurrentException();
    }
}

// Runs a step whose failure must go no further; false when it failed.
template <class Step>
bool Guarded(Step&& step) noexcept {
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace veyra
