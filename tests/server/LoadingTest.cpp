/*
 * Loads the control's module through Ocx, uses it and checks that it can go again and leaves
 * nothing behind. UseAControl is the shared exercise: it makes a control, initialises it and adds
 * one item. The later tests run it on several threads or twice over, so that a leak shows as a
 * difference between two rounds and not as an absolute number.
 */
#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "host/Ocx.h"
#include "runtime/ComObject.h"
#include "runtime/LateBound.h"

namespace veyra {
namespace {

void UseAControl(const Ocx& ocx) {
    const ComPtr<_VeyraUI> control = ocx.CreateControl();
    Check(Query<IPersistStreamInit>(control.Get())->InitNew());
    const LateBound items = LateBound(control.Get()).ObjectOrNothing(L"VeyraItems");
    items.Call(L"Add", {0, L"clock", L"", int{PanelTime}});
}

TEST(Loading, TheFactoryMakesTheControlAndItsPagesOnly) {
    const Ocx ocx;
    EXPECT_FALSE(ocx.Factory(CLSID_VeyraItem).Get());
    for (const CLSID& id : {CLSID_ppMain, CLSID_ppItemsProperty, CLSID_ppImageList}) {
        ComPtr<IPropertyPage> page;
        EXPECT_EQ(ocx.Factory(id)->CreateInstance(nullptr, IID_PPV_ARGS(page.GetAddressOf())), S_OK);
    }

    ComPtr<IClassFactory> factory = ocx.Factory(CLSID_VeyraUI);
    // Not null to begin with, so that the null check below proves that the refused call cleared
    // it.
    void* object = &object;
    EXPECT_EQ(factory->CreateInstance(factory.Get(), IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IStream, &object), E_NOINTERFACE);
    // Released before the question, so that no reference of the test's own is left.
    factory.Reset();
    EXPECT_TRUE(ocx.CanUnload());
}

TEST(Loading, TheModuleCarriesItsCursorsAndItsGrip) {
    const Ocx ocx;
    for (const auto& [id, hotSpot] : {std::pair{kHandCursor, 5u}, {kForbiddenHandCursor, 7u}}) {
        ICONINFO cursor{};
        ASSERT_TRUE(GetIconInfo(LoadCursorW(ocx.Module(), MAKEINTRESOURCEW(id)), &cursor));
        // GetIconInfo makes two new bitmaps, which the caller has to delete.
        const Bitmap mask(cursor.hbmMask), colors(cursor.hbmColor);
        EXPECT_EQ(std::pair(cursor.xHotspot, cursor.yHotspot), (std::pair<DWORD, DWORD>(hotSpot, 0)));
    }
    const Bitmap grip(LoadBitmapW(ocx.Module(), MAKEINTRESOURCEW(kSizeGripBitmap)));
    const MemoryDC dc(CreateCompatibleDC(nullptr));
    const Selection selected(dc, grip);
    EXPECT_EQ(GetPixel(dc, 11, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 11, 1), RGB(128, 128, 128));
    EXPECT_EQ(GetPixel(dc, 11, 11), RGB(192, 192, 192));
}

TEST(Loading, TheModuleStaysWhileAnyObjectOrLockIsHeld) {
    const Ocx ocx;
    LateBound control(ocx.CreateControl().Get());
    LateBound item(control.ObjectOrNothing(L"VeyraItems").Call(L"Add").Object());
    // From here the item is the last reference, so the check shows that an item alone keeps the
    // module loaded.
    control = {};
    EXPECT_FALSE(ocx.CanUnload());
    item = {};
    EXPECT_TRUE(ocx.CanUnload());

    ocx.Factory(CLSID_VeyraUI)->LockServer(TRUE);
    EXPECT_FALSE(ocx.CanUnload());
    ocx.Factory(CLSID_VeyraUI)->LockServer(FALSE);
    EXPECT_TRUE(ocx.CanUnload());
}

TEST(Loading, ThreadsThatUsedTheControlMayEndBeforeOrAfterTheModuleGoes) {
    for (int round = 0; round < 3; ++round) {
        std::promise<void> used, unloaded;
        std::jthread survivor;
        {
            const Ocx ocx;
            const auto inApartment = [&ocx] {
                OleInitialize(nullptr);
                EXPECT_NO_THROW(UseAControl(ocx));
                OleUninitialize();
            };
            // The lambda is copied because the block ends while this thread still waits. The
            // module it refers to is used before the signal.
            survivor = std::jthread([&, inApartment] {
                inApartment();
                used.set_value();
                unloaded.get_future().wait();
            });
            std::jthread(inApartment).join();
            used.get_future().wait();
            EXPECT_TRUE(ocx.CanUnload());
        }
        EXPECT_EQ(GetModuleHandleW(L"VeyraUI.ocx"), nullptr);
        // The survivor ends only now, when a thread-exit callback left behind by the module would
        // run without its code. Without this signal the join at the end of the round would wait
        // for ever.
        unloaded.set_value();
    }
}

TEST(Loading, MayBeRepeatedWithoutUsingUpThreadLocalSlots) {
    const auto firstFreeSlotAfterUse = [] {
        UseAControl(Ocx());
        const DWORD slot = TlsAlloc();
        // Freed at once, as the index is a mere probe: a slot kept by each round would push the
        // second probe further.
        TlsFree(slot);
        return slot;
    };
    const DWORD first = firstFreeSlotAfterUse();
    EXPECT_EQ(firstFreeSlotAfterUse(), first);
}

TEST(Loading, MayBeRepeatedWithoutUsingUpHandles) {
    const auto handlesAfterUse = [] {
        constexpr UINT_PTR kHighest = 0x2000;
        UseAControl(Ocx());
        int open = 0;
        DWORD flags = 0;
        // Handle values are multiples of 4, so up to 0x2000 this tries 2047 of them.
        for (UINT_PTR handle = 4; handle < kHighest; handle += 4) {
            open += GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags) ? 1 : 0;
        }
        return open;
    };
    const int first = handlesAfterUse();
    EXPECT_EQ(handlesAfterUse(), first);
}

}  // namespace
}  // namespace veyra
