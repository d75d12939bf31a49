// Takes the place of the companion library, and notes what is asked of it.
#pragma once

#include <shlwapi.h>

#include <string>
#include <vector>

#include "runtime/Error.h"
#include "runtime/Handles.h"
#include "runtime/UserControl.h"

namespace veyra {

// A control that paints itself blue. It borrows the type description of ours, whose first event is Browse.
class StandIn : public Implements<UserControl, IDispatch> {
public:
    static constexpr DISPID kAboutBox = 7;
    static constexpr DISPID kFirstEvent = 1;

    struct Call {
        DISPID member;
        IDispatch* argument = nullptr;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    HRESULT answer = S_OK;

    StandIn() : Implements(ControlDescription{CLSID_VeyraUI, DIID___VeyraUI, {}, L"Stand-in"}) {}

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
        *ids = kAboutBox;
        return std::wstring_view(*names) == L"AboutBox" ? S_OK : DISP_E_UNKNOWNNAME;
    }
    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                        UINT*) override {
        if (flags != DISPATCH_METHOD || arguments->cArgs > 1) return DISP_E_MEMBERNOTFOUND;
        calls.push_back({member, arguments->cArgs == 1 ? arguments->rgvarg[0].pdispVal : nullptr});
        return answer;
    }

private:
    void UserControl_Paint(HDC dc) override {
        RECT all{};
        GetClipBox(dc, &all);
        FillRect(dc, &all, Brush(CreateSolidBrush(RGB(0, 0, 255))));
    }

    void UserControl_InitProperties() override {}
    void UserControl_ReadProperties(const Bytes&) override {}
    Bytes UserControl_WriteProperties() override { return {}; }
    void UserControl_SiteChanged() override {}
    void UserControl_Hide() override {}
    void UserControl_Terminate() override {}
    void UserControl_Resize() override {}
    int UserControl_HitTest(Point) override { return HITRESULT_HIT; }
    void UserControl_GotFocus() override {}
    void UserControl_LostFocus() override {}
    void UserControl_KeyDown(short&, short) override {}
    void UserControl_KeyUp(short&, short) override {}
    void UserControl_KeyPress(short&) override {}
    bool IsEditWindow(HWND) const override { return false; }
};

// While it lives, creating the ProgID gives this one stand-in.
class InstalledCompanion : Pinned {
public:
    explicit InstalledCompanion(std::wstring progId) : m_ProgId(std::move(progId)) {
        constexpr wchar_t kClass[] = L"{5E0C1B7A-42D9-4C63-9A55-1F7B3D8E6A20}";
        CLSID id;
        Check(CLSIDFromString(kClass, &id));
        SHSetValueW(HKEY_CLASSES_ROOT, (m_ProgId + L"\\CLSID").c_str(), nullptr, REG_SZ, kClass, sizeof kClass);
        Check(CoRegisterClassObject(id, Make<Factory>(m_Object).Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                    &m_Cookie));
    }
    ~InstalledCompanion() {
        CoRevokeClassObject(m_Cookie);
        SHDeleteKeyW(HKEY_CLASSES_ROOT, m_ProgId.c_str());
    }

    StandIn* operator->() const { return m_Object.Get(); }
    ULONG References() const {
        m_Object->AddRef();
        return m_Object->Release();
    }

private:
    struct Factory : ComObject<IClassFactory> {
        explicit Factory(Ref<StandIn> only) : object(std::move(only)) {}
        STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** result) override {
            return object->QueryInterface(iid, result);
        }
        STDMETHODIMP LockServer(BOOL) override { return S_OK; }
        Ref<StandIn> object;
    };

    std::wstring m_ProgId;
    Ref<StandIn> m_Object = Make<StandIn>();
    DWORD m_Cookie = 0;
};

}  // namespace veyra
