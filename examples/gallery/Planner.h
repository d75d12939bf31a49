// The gallery's main window: a garden planner in which every bar, list and form is a VeyraUI.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "gallery/Garden.h"
#include "gallery/Palette.h"
#include "gallery/Panel.h"

namespace veyra::gallery {

class Planner : Pinned {
public:
    explicit Planner(const Ocx& library);
    ~Planner();

    Form& MainForm() const { return *m_Form; }

private:
    using Command = std::function<void(const LateBound& item)>;

    const Panel& At(const wchar_t* name) const { return m_Panels.at(name); }
    void BuildPanels(const Ocx& library);
    void DefineCommands();
    void Arrange();
    void ArrangePage(const Rect& page);

    void Hear(const std::wstring& source, const Event& event);
    void Clicked(const std::wstring& source, const LateBound& item);
    void Browse(const LateBound& item);
    void Log(const std::wstring& source, const Event& event);
    void ShowPage(const std::wstring& page);

    void AddFamily(const Family& family);
    LateBound AddPlant(const std::wstring& family, Plant plant);
    void RemovePlant();
    LateBound NextPlant(std::wstring_view text) const;
    void SelectPlant(const LateBound& item);
    void ShowPlant(const std::wstring& key);
    void SetField(const std::wstring& field, const std::wstring& text);
    void ShowField(const std::wstring& field, const std::wstring& text);
    void ShowCount();

    Ref<Form> m_Form;
    std::map<std::wstring, Ref<TextBox>> m_Boxes;
    std::map<std::wstring, Panel> m_Panels;
    Palette m_Palette;
    std::map<std::wstring, Command> m_Commands;

    std::map<std::wstring, Plant> m_Plants;  // By the key of their item in the outline.
    std::wstring m_Current;
    int m_LastPlantNumber = 0;

    std::wstring m_Page = L"Planting";
    bool m_LogsInput = false;
    bool m_Deaf = true;  // While the program itself changes the controls.
};

}  // namespace veyra::gallery
