#include "platform/HostWindows.h"

#include <algorithm>

#include "platform/HostWindowProc.h"

namespace veyra {

HostWindows::Host::Host(HWND host)
    : window(host), subclass(host, MakeHostWindowProc(), DecimalText(host)), publishedCount("C" + DecimalText(host)) {}

void HostWindows::Host::Publish() {
    while (publishedControls.size() > controls.size()) publishedControls.pop_back();
    while (publishedControls.size() < controls.size()) {
        publishedControls.emplace_back(DecimalText(window) + "#" + std::to_string(publishedControls.size() + 1));
    }
    auto control = controls.begin();
    for (const PublishedProperty& property : publishedControls) property.Set(control++->address);
    publishedCount.SetCount(controls.size());
}

void HostWindows::Add(HWND window, const Weak<AttachedControl>& control) {
    const auto added = control.Lock();
    if (!added) return;

    if (m_Hosts.empty()) {
        m_Hook.emplace();
        m_PublishedTotal.emplace("G");
    }
    m_Hook->Install();

    auto host = std::ranges::find(m_Hosts, window, &Host::window);
    if (host == m_Hosts.end()) host = m_Hosts.emplace(host, window);
    host->controls.push_back({control, added->Address()});
    host->Publish();
    PublishTotal();
}

void HostWindows::Remove(HWND window, const Weak<AttachedControl>& control) {
    const auto host = std::ranges::find(m_Hosts, window, &Host::window);
    if (host == m_Hosts.end()) return;

    std::erase_if(host->controls, [&](const Attached& attached) { return attached.link == control; });
    if (host->controls.empty()) {
        m_Hosts.erase(host);
    } else {
        host->Publish();
    }

    if (m_Hosts.empty()) {
        m_Hook.reset();
        m_PublishedTotal.reset();
    } else {
        PublishTotal();
    }
}

std::vector<HWND> HostWindows::Windows() const {
    std::vector<HWND> windows(m_Hosts.size());
    std::ranges::transform(m_Hosts, windows.begin(), &Host::window);
    return windows;
}

void HostWindows::NotifyHostControls(HWND window, PanelFeature feature) const {
    ForEachControl(window, [&](AttachedControl& control) { control.NotifyStatusPanels(feature); });
}

void HostWindows::NotifyAllControls(PanelFeature feature) const {
    for (const HWND window : Windows()) NotifyHostControls(window, feature);
}

void HostWindows::SetInMenuLoop(HWND window, bool inMenuLoop) {
    for (Host& host : m_Hosts) host.inMenuLoop = inMenuLoop && host.window == window;
}

bool HostWindows::InMenuLoop() const {
    return std::ranges::any_of(m_Hosts, &Host::inMenuLoop);
}

const HostWindows::Host* HostWindows::Find(HWND window) const {
    const auto host = std::ranges::find(m_Hosts, window, &Host::window);
    return host == m_Hosts.end() ? nullptr : &*host;
}

std::vector<Weak<AttachedControl>> HostWindows::ControlsOn(HWND window, Order order) const {
    const Host* host = Find(window);
    if (!host) return {};
    std::vector<Weak<AttachedControl>> links(host->controls.size());
    std::ranges::transform(host->controls, links.begin(), &Attached::link);
    if (order == Order::LastToFirst) std::ranges::reverse(links);
    return links;
}

bool HostWindows::IsOn(HWND window, const Weak<AttachedControl>& control) const {
    const Host* host = Find(window);
    return host && std::ranges::find(host->controls, control, &Attached::link) != host->controls.end();
}

void HostWindows::PublishTotal() {
    size_t total = 0;
    for (const Host& host : m_Hosts) total += host.controls.size();
    m_PublishedTotal->SetCount(total);
}

}  // namespace veyra
