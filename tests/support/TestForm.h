// A form for the length of a test: in the foreground, with the mouse away from it.
#pragma once

#include "host/Form.h"
#include "support/Input.h"

namespace veyra {

class TestForm {
public:
    explicit TestForm(const FormOptions& options = {}) {
        ResetInput();
        m_Form = Make<Form>(options);
        m_Form->Show();
        Settle();
    }
    TestForm(const TestForm&) = delete;
    TestForm& operator=(const TestForm&) = delete;
    ~TestForm() {
        m_Form->Unload();
        ResetInput();
    }

    Form& Host() const { return *m_Form; }

private:
    Ref<Form> m_Form;
};

}  // namespace veyra
