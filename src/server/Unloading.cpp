// The compiler's runtime is linked in, and assumes that it lasts as long as the process. A host may load and unload
// the control again and again, so two things that the runtime never gives back are given back here: its reserve for
// exceptions, and its thread-local slot, of which a process has about a thousand.
#include "runtime/Win32.h"

namespace __gnu_cxx {
void __freeres();
}

namespace veyra {
namespace {

DWORD threadSlot = TLS_OUT_OF_INDEXES;

DWORD WINAPI AllocateThreadSlot() {
    auto* allocate = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "TlsAlloc"));
    return threadSlot = reinterpret_cast<decltype(&TlsAlloc)>(allocate)();
}

[[gnu::destructor]] void ReleaseCompilerRuntime() {
    __gnu_cxx::__freeres();
    if (threadSlot != TLS_OUT_OF_INDEXES) TlsFree(threadSlot);
}

}  // namespace

// Takes the place of the import through which the runtime asks for its slot.
#ifdef _WIN64
decltype(&TlsAlloc) tlsAllocImport asm("__imp_TlsAlloc") = AllocateThreadSlot;
#else
decltype(&TlsAlloc) tlsAllocImport asm("__imp__TlsAlloc@0") = AllocateThreadSlot;
#endif

}  // namespace veyra
