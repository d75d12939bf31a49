// The control's side, in containers that differ from our own in what they offer and how they tell it.
#include <shlwapi.h>

#include "host/MemoryBag.h"
#include "runtime/ClientSite.h"
#include "runtime/EventSink.h"
#include "runtime/Pictures.h"
#include "runtime/Probe.h"
#include "runtime/PropertyBag.h"
#include "runtime/Screen.h"

namespace veyra {
namespace {

constexpr Rect kPlace = Rect::At({30, 20}, {40, 25});

// A site without a window, an extender or ambient properties, whose habits a test chooses.
class ForeignSite final : public Implements<ClientSite, IAdviseSink> {
public:
    explicit ForeignSite(IUnknown* control) : Implements({}, control, kPlace) {}
    using ClientSite::DoVerb;

    // Tests change these between calls, and the overrides below look at them when the control
    // asks.
    bool windowless = true;
    // Zero means that the site offers no conversion, and TransformCoords then fails with
    // E_NOTIMPL.
    float unitsPerHimetric = 0;
    // Plays the container's reaction to a request for focus. It may send messages back to the
    // control before the request returns.
    std::function<HRESULT()> onSetFocus = [] { return S_OK; };
    std::vector<std::string> heard;

    // S_FALSE refuses windowless activation, so the control has to use a window of its own.
    STDMETHODIMP CanWindowlessActivate() override { return windowless ? S_OK : S_FALSE; }
    STDMETHODIMP SetFocus(BOOL) override { return onSetFocus(); }
    STDMETHODIMP InvalidateRect(const RECT* rect, BOOL) override {
        heard.push_back("Invalidate " + testing::PrintToString(Rect::From(*rect)));
        return S_OK;
    }
    STDMETHODIMP TransformCoords(POINTL* himetric, POINTF* container, DWORD) override {
        *container = {himetric->x * unitsPerHimetric, himetric->y * unitsPerHimetric};
        return unitsPerHimetric != 0 ? S_OK : E_NOTIMPL;
    }

    STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override { heard.emplace_back("ViewChange"); }
    STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override {}
    STDMETHODIMP_(void) OnRename(IMoniker*) override {}
    STDMETHODIMP_(void) OnSave() override {}
    STDMETHODIMP_(void) OnClose() override {}

private:
    // Requests for ambient properties end here, so the control has to fall back on its defaults.
    HRESULT OnInvoke(DISPID, WORD, std::span<const VARIANT>, Variant&) override { return DISP_E_MEMBERNOTFOUND; }
};

class Embedding : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the site lets go of the control while
    // both still exist. Some tests have closed the site already, so closing twice must do no harm.
    ~Embedding() override { site->Close(); }

    void Embed() {
        site->Embed(nullptr);
        // Both logs are emptied, so a test sees just what happens after embedding.
        probe->Heard();
        site->heard.clear();
    }
    // Hands a message straight to the control, the way a container does for a control without a
    // window.
    HRESULT Send(UINT message, WPARAM wParam = 0) {
        LRESULT result = 0;
        return probe->As<IOleInPlaceObjectWindowless>()->OnWindowMessage(message, wParam, 0, &result);
    }

    // Has to stand before the site, which is built from this control.
    Ref<Probe> probe = Make<Probe>();
    Ref<ForeignSite> site = Make<ForeignSite>(probe->Unknown());
};

TEST_F(Embedding, EveryInterfaceLeadsBackToOneIdentity) {
    for (const IID& iid :
         {IID_IOleObject, IID_IOleControl, IID_IOleWindow, IID_IOleInPlaceObject, IID_IOleInPlaceObjectWindowless,
          IID_IOleInPlaceActiveObject, IID_IViewObject, IID_IViewObject2, IID_IViewObjectEx, IID_IPersist,
          IID_IPersistStreamInit, IID_IPersistPropertyBag, IID_IProvideClassInfo, IID_ISpecifyPropertyPages}) {
        ComPtr<IUnknown> part;
        ASSERT_EQ(probe->QueryInterface(iid, &part), S_OK) << std::hex << iid.Data1;
        // COM compares identity through IUnknown, so the way back from any part must give the very
        // same pointer.
        EXPECT_EQ(Query<IUnknown>(part.Get()).Get(), probe->Unknown());
    }
    DWORD status = 0;
    probe->As<IOleObject>()->GetMiscStatus(DVASPECT_CONTENT, &status);
    EXPECT_EQ(status, 0x28191u);
}

TEST_F(Embedding, LivesThroughActivationHidingAndClosing) {
    site->Embed(nullptr);
    // Initialisation comes before the first size, and the control hears about its site both before
    // and after them.
    EXPECT_THAT(probe->Heard(), ElementsAre("Site", "Init", "Resize 40 x 25", "Site"));
    EXPECT_EQ(probe->Site().Origin(), kPlace.TopLeft());

    site->DoVerb(OLEIVERB_UIACTIVATE);
    site->DoVerb(OLEIVERB_HIDE);
    // Hiding a control that has the focus takes the focus away first, so LostFocus precedes Hide.
    EXPECT_THAT(probe->Heard(), ElementsAre("GotFocus", "LostFocus", "Hide"));
    EXPECT_FALSE(probe->Site().IsShown());

    site->DoVerb(OLEIVERB_SHOW);
    EXPECT_TRUE(probe->Site().IsShown());
    // Closing from the control's side also hides it and cuts the link to the site, without help
    // from the container.
    probe->As<IOleObject>()->Close(OLECLOSE_NOSAVE);
    EXPECT_THAT(probe->Heard(), ElementsAre("Site", "Hide", "Site"));
    EXPECT_FALSE(probe->Site().IsEmbedded());
}

TEST_F(Embedding, ServicesHaveAnswersWithoutASiteAndInABareOne) {
    // The first round has no site at all, the second one that answers almost nothing. The same
    // defaults must come from both.
    for (const bool embedded : {false, true}) {
        if (embedded) Embed();
        ControlSite& services = probe->Site();
        EXPECT_FALSE(services.UserMode());
        EXPECT_EQ(services.DisplayName(), L"");
        EXPECT_TRUE(services.AmbientFont());
        EXPECT_TRUE(services.ExtenderVisible());
        EXPECT_EQ(services.ExtenderAlign(), 0);
        EXPECT_FALSE(services.Parent() || services.ActiveControl() || services.ContainerWindow());
        EXPECT_THAT(services.ParentControls(), IsEmpty());
        // Without a conversion from the container its units are taken to be pixels, so 7 stays 7.
        EXPECT_EQ(services.ScaleX(7, Unit::Pixels, Unit::ContainerSize), 7);
        services.RefreshParent();
    }
}

TEST_F(Embedding, WholePixelsConvertExactly) {
    // An inch has 1440 twips and 2540 himetric units, so this container measures in twips. At 96
    // dpi a pixel is 15 of them.
    site->unitsPerHimetric = 1440.0f / 2540;
    Embed();
    // These values and their products with 15 are exact as floats, even 15,000,000, which is below
    // 2^24. An exact comparison therefore catches an error brought in by the factor, which is not
    // exact.
    for (const float pixels : {1.0f, 7.0f, -13.0f, 1001.0f, 1'000'000.0f, 0x1p27f}) {
        EXPECT_EQ(probe->Site().ScaleX(pixels, Unit::Pixels, Unit::ContainerPosition), pixels * 15);
        EXPECT_EQ(probe->Site().ScaleY(pixels * 15, Unit::ContainerSize, Unit::Pixels), pixels);
    }
    EXPECT_EQ(probe->Site().ScaleX(2540, Unit::Himetric, Unit::Pixels), 96);

    const auto object = probe->As<IOleObject>();
    for (int width = 0; width < 200; ++width) {
        const RECT position = Rect::At({5, 5}, {width, 9});
        SIZEL extent{};
        probe->As<IOleInPlaceObject>()->SetObjectRects(&position, &position);
        object->GetExtent(DVASPECT_CONTENT, &extent);
        // Hands the control back the extent it has just reported. A pixel is about 26.46 himetric
        // units, so the extent is rounded, and the way back must still land on the same width
        // instead of drifting by one.
        object->SetExtent(DVASPECT_CONTENT, &extent);
        ASSERT_EQ(probe->Site().ScaleSize(), (Size{width, 9}));
    }
    // The width of this rectangle overflows an int and its height is negative. The height must
    // come out as zero.
    const RECT absurd{INT_MIN, INT_MAX, INT_MAX, INT_MIN};
    probe->As<IOleInPlaceObject>()->SetObjectRects(&absurd, &absurd);
    EXPECT_EQ(probe->Site().ScaleSize().height, 0);
}

TEST_F(Embedding, RepaintRequestsGoToTheSiteOrElseToTheViewSink) {
    // The site plays both parts: it takes repaint requests and listens for changes of the view.
    // Its log tells which way was used.
    probe->As<IViewObject>()->SetAdvise(DVASPECT_CONTENT, 0, site.Get());
    Embed();
    probe->Site().Refresh();
    // While the control is active the request names its own rectangle, in the container's
    // coordinates, and the view sink stays silent.
    EXPECT_THAT(site->heard, ElementsAre("Invalidate {30, 20, 70, 45}"));

    // Without in-place activation the site cannot repaint the control, so the request has to reach
    // the view sink.
    probe->As<IOleInPlaceObject>()->InPlaceDeactivate();
    site->heard.clear();
    probe->Site().Refresh();
    EXPECT_THAT(site->heard, ElementsAre("ViewChange"));
}

TEST_F(Embedding, DrawsExactlyItsRectangleWhateverTheMapping) {
    struct Case {
        const char* name;
        bool windowless;
        std::function<void(HDC)> prepare;
        // Left empty, a null pointer is passed, and the control must draw at the place where it is
        // active.
        std::optional<RECTL> bounds;
        // In pixels of the bitmap, whatever units the device context uses.
        Rect expected;
    };
    const RECTL place{30, 20, 70, 45};
    const auto doubled = [](HDC dc) {
        SetMapMode(dc, MM_ANISOTROPIC);
        // Two units to a pixel with y pointing up: the bounds from 60, -40 to 140, -90 come out as
        // 30, 20 to 70, 45, which is kPlace again.
        SetWindowExtEx(dc, 2, -2, nullptr);
    };
    const Case cases[] = {
        {"no bounds", true, [](HDC) {}, {}, kPlace},
        {"window origin", true, [](HDC dc) { SetWindowOrgEx(dc, 10, 5, nullptr); }, {}, kPlace.Offset(-10, -5)},
        {"viewport origin", true, [](HDC dc) { SetViewportOrgEx(dc, 3, 4, nullptr); }, place, kPlace.Offset(3, 4)},
        {"clip", true, [](HDC dc) { IntersectClipRect(dc, 0, 0, 50, 30); }, {}, {30, 20, 50, 30}},
        {"other units", true, doubled, RECTL{60, -40, 140, -90}, kPlace},
        {"inactive", false, [](HDC) {}, RECTL{2, 3, 42, 28}, {2, 3, 42, 28}},
        {"inactive and enlarged", false, [](HDC) {}, RECTL{2, 3, 82, 53}, {2, 3, 82, 53}},
    };
    constexpr Size kCanvas{100, 70};
    Embed();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        site->DoVerb(OLEIVERB_HIDE);
        // Changed between hiding and showing, so that the next activation finds the new answer.
        site->windowless = each.windowless;
        site->DoVerb(OLEIVERB_SHOW);
        const Bitmap canvas = CreateTrueColorBitmap(kCanvas);
        const MemoryDC dc(CreateCompatibleDC(nullptr));
        const Selection selected(dc, canvas);
        {
            // The block undoes the mapping before the pixels are read, because GetPixel takes
            // logical coordinates too.
            const SavedDC saved(dc);
            each.prepare(dc);
            // The context belongs to the container, so clipping, colour, font and mapping must be
            // the same after drawing as before.
            const auto state = [&] {
                RECT clip{};
                GetClipBox(dc, &clip);
                return std::tuple(Rect::From(clip), GetTextColor(dc), GetCurrentObject(dc, OBJ_FONT), GetMapMode(dc));
            };
            const auto before = state();
            ASSERT_EQ(probe->As<IViewObject>()->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc,
                                                     each.bounds ? &*each.bounds : nullptr, nullptr, nullptr, 0),
                      S_OK);
            EXPECT_EQ(state(), before);
        }
        // The corner is white, which shows that the drawing begins there and is not a shifted part
        // of a larger one.
        EXPECT_EQ(GetPixel(dc, each.expected.left, each.expected.top), RGB(255, 255, 255));
        for (int i = 0; i < kCanvas.width * kCanvas.height; ++i) {
            const Point point{i % kCanvas.width, i / kCanvas.width};
            // Works in both directions: a black pixel inside the rectangle fails just like a
            // painted one outside.
            ASSERT_EQ(GetPixel(dc, point.x, point.y) != 0, each.expected.Contains(point)) << point.x << ',' << point.y;
        }
        // An active windowless control keeps its place whatever it is drawn on. Otherwise the
        // origin follows the bounds of the last drawing.
        EXPECT_EQ(probe->Site().Origin(), each.windowless ? kPlace.TopLeft() : each.expected.TopLeft());
    }
}

TEST_F(Embedding, FocusArrivesOnceHoweverTheContainerTellsIt) {
    const std::function<HRESULT()> habits[] = {
        [] { return S_OK; },
        [&] { return Send(WM_SETFOCUS); },
        [&] {
            // Activation asks for the focus again, so the reaction is replaced first. Otherwise
            // the two would call each other without end.
            site->onSetFocus = [&] { return Send(WM_SETFOCUS); };
            site->DoVerb(OLEIVERB_UIACTIVATE);
            return S_OK;
        },
    };
    Embed();
    for (const auto& habit : habits) {
        // The wrapper refers to the habit instead of copying it. The third habit replaces
        // onSetFocus while it runs, and its own closure has to survive that.
        site->onSetFocus = [&] { return habit(); };
        probe->Site().SetFocus();
        // The container repeats the news by message and by mnemonic, yet the control may hear it
        // once. The loss below is told twice for the same reason.
        Send(WM_SETFOCUS);
        probe->As<IOleControl>()->OnMnemonic(nullptr);
        EXPECT_THAT(probe->Heard(), ElementsAre("GotFocus"));
        Send(WM_KILLFOCUS);
        probe->As<IOleInPlaceObject>()->UIDeactivate();
        EXPECT_THAT(probe->Heard(), ElementsAre("LostFocus"));
    }

    // A refused request must not raise GotFocus, but activation by the container still brings the
    // focus.
    site->onSetFocus = [] { return S_FALSE; };
    probe->Site().SetFocus();
    EXPECT_THAT(probe->Heard(), IsEmpty());
    site->DoVerb(OLEIVERB_UIACTIVATE);
    EXPECT_THAT(probe->Heard(), ElementsAre("GotFocus"));
}

TEST_F(Embedding, FocusThatIsPassedOnDuringItsArrivalDoesNotArriveAgain) {
    Embed();
    site->onSetFocus = [&] { return Send(WM_SETFOCUS); };
    // The focus leaves again before SetFocus has returned. The rest of that call must not report a
    // second arrival.
    probe->on["GotFocus"] = [&] { Send(WM_KILLFOCUS); };
    probe->Site().SetFocus();
    EXPECT_THAT(probe->Heard(), ElementsAre("GotFocus", "LostFocus"));
}

TEST_F(Embedding, FocusInTheControlsOwnEditIsNotLost) {
    Embed();
    // The desktop serves as a window handle that is certain to exist.
    probe->editWindow = GetDesktopWindow();
    probe->Site().SetFocus();
    // The message names the window that gets the focus. As this is the control's own edit, the
    // control still counts as focused.
    Send(WM_KILLFOCUS, reinterpret_cast<WPARAM>(probe->editWindow));
    Send(WM_SETFOCUS);
    EXPECT_THAT(probe->Heard(), ElementsAre("GotFocus"));
    // Reports that the focus has really gone; the second call must add nothing.
    probe->Site().FocusLost();
    probe->Site().FocusLost();
    EXPECT_THAT(probe->Heard(), ElementsAre("LostFocus"));
}

TEST_F(Embedding, ANeighbourLosesTheFocusEvenWhenTheContainerSaysNothing) {
    const auto neighbour = Make<Probe>();
    const auto neighbourSite = Make<ForeignSite>(neighbour->Unknown());
    neighbourSite->Embed(nullptr);
    Embed();
    probe->Site().SetFocus();
    // Neither site sends a focus message here, so the gain of one control has to end the focus of
    // the other.
    neighbour->Site().SetFocus();
    EXPECT_THAT(probe->Heard(), ElementsAre("GotFocus", "LostFocus"));
    // The fixture closes its own site but knows nothing of this one.
    neighbourSite->Close();
}

TEST_F(Embedding, AHandlerMayCloseAndReleaseTheControl) {
    Embed();
    bool terminated = false;
    // A raw pointer, since the temporary reference ends with this line. A counted one would keep
    // the control alive and hide what is tested.
    IOleObject* object = probe->As<IOleObject>().Get();
    probe->on["Terminate"] = [&] { terminated = true; };
    probe->on["GotFocus"] = [&] {
        site->Close();
        probe = nullptr;
        // The last outside references are gone, but the control must live until the running call
        // is over.
        EXPECT_FALSE(terminated);
        throw AutomationError(kErrOverflow);
    };
    // The error thrown by the handler does not reach the container: the verb still succeeds, and
    // the control ends before the call returns.
    EXPECT_EQ(object->DoVerb(OLEIVERB_UIACTIVATE, nullptr, nullptr, 0, nullptr, nullptr), S_OK);
    EXPECT_TRUE(terminated);
}

TEST_F(Embedding, BagAndStreamCarryTheSameBytes) {
    // An empty text and a large one, so both ends of the size range pass through the same steps.
    for (const std::size_t textLength : {0, 100'000}) {
        PropertyBag contents;
        contents.WriteProperty(L"Text", std::wstring(textLength, L'x'));
        const Bytes bytes = contents.Contents();
        probe->state = bytes;
        const auto bag = MemoryBag::SavedFrom(probe->Unknown());
        EXPECT_EQ(bag->Values().at(L"Template").vt, VT_ARRAY | VT_UI1);
        const auto stream = Ref<IStream>::Adopt(SHCreateMemStream(nullptr, 0));
        ASSERT_EQ(probe->As<IPersistStreamInit>()->Save(stream.Get(), TRUE), S_OK);
        // Written behind the control's data, the way a container stores several objects in one
        // stream.
        const BYTE neighbour = 9;
        IStream_Write(stream.Get(), &neighbour, sizeof neighbour);
        Bytes streamed(bytes.size());
        IStream_Reset(stream.Get());
        IStream_Read(stream.Get(), streamed.data(), static_cast<ULONG>(streamed.size()));
        EXPECT_EQ(streamed, bytes);
        IStream_Reset(stream.Get());

        // Stale content that loading has to replace; a load that did nothing would leave 42
        // behind.
        probe->state = {42};
        ASSERT_EQ(probe->As<IPersistPropertyBag>()->Load(bag.Get(), nullptr), S_OK);
        EXPECT_EQ(probe->state, bytes);
        probe->state = {42};
        ASSERT_EQ(probe->As<IPersistStreamInit>()->Load(stream.Get()), S_OK);
        EXPECT_EQ(probe->state, bytes);
        BYTE next = 0;
        IStream_Read(stream.Get(), &next, sizeof next);
        EXPECT_EQ(next, neighbour) << "the load must stop where the container's own data begin";
    }
    // A bag without the control's data is no error: loading succeeds and leaves an empty state.
    EXPECT_EQ(probe->As<IPersistPropertyBag>()->Load(Make<MemoryBag>().Get(), nullptr), S_OK);
    EXPECT_THAT(probe->state, IsEmpty());
}

TEST_F(Embedding, ACutStreamAndAFailedSaveAreReported) {
    const BYTE claimsFourGigabytes[] = {'O', 'x', 'u', 'B', 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3};
    const auto stream = Ref<IStream>::Adopt(SHCreateMemStream(claimsFourGigabytes, sizeof claimsFourGigabytes));
    // The stream ends after eleven bytes, short of the length that it claims. Loading must report
    // this and raise no event.
    EXPECT_EQ(probe->As<IPersistStreamInit>()->Load(stream.Get()), STG_E_READFAULT);
    EXPECT_THAT(probe->Heard(), IsEmpty());

    const auto bag = Make<MemoryBag>();
    // An exception must not cross the COM boundary: it becomes an error code, and nothing half
    // written stays in the bag.
    probe->on["Write"] = [] { throw std::bad_alloc(); };
    EXPECT_EQ(probe->As<IPersistPropertyBag>()->Save(bag.Get(), TRUE, TRUE), E_OUTOFMEMORY);
    EXPECT_THAT(bag->Values(), IsEmpty());
}

TEST_F(Embedding, SinksMayComeGoAndFailDuringAnEvent) {
    std::vector<std::string> heard;
    // Optional, so a handler can connect and disconnect sinks in the middle of an event.
    std::optional<EventSink> first, second, third, late;
    const auto connect = [&](std::optional<EventSink>& sink, const char* name, std::function<void()> action) {
        sink.emplace(probe->Unknown(), DIID___VeyraUI, [&heard, name, action](DISPID, auto arguments) {
            heard.push_back(name + std::to_string(arguments[0].lVal));
            // Counts through the by-reference argument, so all sinks must be given the same
            // variable. Four calls get through, hence the 4 at the end.
            ++*arguments[1].plVal;
            if (action) action();
        });
    };
    connect(first, "first", [&] {
        // Ends the sink whose handler is running, then one whose turn has not come, which must
        // hear nothing. The late sink hears nothing before the next event, and the error must not
        // keep the event from the third.
        first.reset();
        second.reset();
        connect(late, "late", nullptr);
        throw AutomationError(kErrOverflow);
    });
    connect(second, "second", nullptr);
    connect(third, "third", nullptr);

    long answers = 0;
    const auto raise = [&](int number) {
        VARIANT arguments[] = {Variant(number), {}};
        arguments[1].vt = VT_BYREF | VT_I4;
        arguments[1].plVal = &answers;
        probe->Sinks().Raise(1, arguments);
    };
    raise(1);
    probe->As<IOleControl>()->FreezeEvents(TRUE);
    // Events raised while frozen are dropped, not kept for later, so no entry carries the number
    // 2.
    raise(2);
    probe->As<IOleControl>()->FreezeEvents(FALSE);
    raise(3);
    EXPECT_THAT(heard, ElementsAre("first1", "third1", "third3", "late3"));
    EXPECT_EQ(answers, 4);
}

}  // namespace
}  // namespace veyra
