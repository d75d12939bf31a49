#include <gmock/gmock.h>

#include "control/VeyraUI.h"
#include "pages/StandIn.h"
#include "runtime/Container.h"

namespace veyra {
namespace {

// A control that cannot ask a container takes itself to be in design mode.
Ref<VeyraUI> DesignedControl() {
    auto control = Make<VeyraUI>();
    Check(Query<IPersistStreamInit>(control->DefaultInterface())->InitNew());
    return control;
}

TEST(AboutBox, IsTheCompanionsAndShowsInDesignModeOnly) {
    const InstalledCompanion companion(L"Drovantix.About");
    const ULONG unused = companion.References();
    const auto running = Make<VeyraUI>();
    const auto form = Make<Container>(ScaleMode::Pixels);
    form->Add(running->DefaultInterface(), {});

    EXPECT_EQ(running->AboutBox(), S_OK);
    EXPECT_THAT(companion->calls, testing::IsEmpty());

    EXPECT_EQ(DesignedControl()->AboutBox(), S_OK);
    EXPECT_THAT(companion->calls, testing::ElementsAre(StandIn::Call{StandIn::kAboutBox}));
    EXPECT_EQ(companion.References(), unused);
}

TEST(AboutBox, FailsWhenTheCompanionIsAbsentOrFails) {
    EXPECT_EQ(DesignedControl()->AboutBox(), CUSTOM_CTL_SCODE(kErrCannotCreateObject));

    const InstalledCompanion companion(L"Drovantix.About");
    companion->answer = DISP_E_MEMBERNOTFOUND;
    EXPECT_EQ(DesignedControl()->AboutBox(), CUSTOM_CTL_SCODE(kErrNoSuchMember));
}

}  // namespace
}  // namespace veyra
