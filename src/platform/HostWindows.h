// The host windows of a thread and the controls on each, both in the order of their attachment.
#pragma once

#include <list>
#include <optional>
#include <vector>

#include "platform/AttachedControl.h"
#include "platform/KeyboardHook.h"
#include "platform/Subclass.h"
#include "runtime/Error.h"
#include "runtime/Weak.h"

namespace veyra {

class HostWindows : Pinned {
public:
    enum class Order { FirstToLast, LastToFirst };

    // The first control on a window subclasses it, and the first of the thread installs the keyboard hook.
    void Add(HWND window, const Weak<AttachedControl>& control);
    void Remove(HWND window, const Weak<AttachedControl>& control);

    bool IsEmpty() const { return m_Hosts.empty(); }
    bool Contains(HWND window) const { return Find(window) != nullptr; }
    std::vector<HWND> Windows() const;

    // Asks the controls of a host until one says yes. One that fails says no, and one that an earlier handler has
    // detached is left out.
    template <class Question>
    bool AnyControl(HWND window, Question question, Order order = Order::FirstToLast) const {
        for (const auto& link : ControlsOn(window, order)) {
            const auto control = link.Lock();
            bool yes = false;
            if (control && IsOn(window, link)) Guarded([&] { yes = question(*control); });
            if (yes) return true;
        }
        return false;
    }

    template <class Action>
    void ForEachControl(HWND window, Action action) const {
        AnyControl(window, [&](AttachedControl& control) {
            action(control);
            return false;
        });
    }

    void NotifyHostControls(HWND window, PanelFeature feature) const;
    void NotifyAllControls(PanelFeature feature) const;

    // Kept with the host, so that one that goes in the middle of its menu does not deafen the others.
    void SetInMenuLoop(HWND window, bool inMenuLoop);
    bool InMenuLoop() const;

private:
    struct Attached {
        Weak<AttachedControl> link;
        const void* address;
    };

    struct Host {
        explicit Host(HWND host);
        void Publish();

        HWND window;
        std::vector<Attached> controls;
        bool inMenuLoop = false;
        Subclass subclass;
        PublishedProperty publishedCount;
        std::list<PublishedProperty> publishedControls;
    };

    const Host* Find(HWND window) const;
    std::vector<Weak<AttachedControl>> ControlsOn(HWND window, Order order) const;
    bool IsOn(HWND window, const Weak<AttachedControl>& control) const;
    void PublishTotal();

    std::list<Host> m_Hosts;
    std::optional<KeyboardHook> m_Hook;
    std::optional<PublishedProperty> m_PublishedTotal;
};

}  // namespace veyra
