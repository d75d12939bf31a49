#include "trials/Trial.h"

#include <array>
#include <cstdlib>
#include <limits>

#include "runtime/Color.h"
#include "runtime/ComObject.h"
#include "runtime/Dispatch.h"
#include "runtime/Pictures.h"
#include "runtime/Screen.h"

namespace veyra {
namespace {

int Setting(const char* variable) {
    const char* text = std::getenv(variable);
    return text ? std::atoi(text) : 1;
}

std::vector<int> ReadKinds() {
    constexpr GUID kItemTypes{0xFD1D3736, 0xB641, 0x4019, {0xA8, 0x11, 0xEA, 0x83, 0x26, 0x43, 0x92, 0xB5}};
    const ComPtr<ITypeInfo> enumeration = TypeInfoOf(kItemTypes);
    std::vector<int> kinds;
    for (VARDESC* constant = nullptr; SUCCEEDED(enumeration->GetVarDesc(kinds.size(), &constant));) {
        kinds.push_back(constant->lpvarValue->lVal);
        enumeration->ReleaseVarDesc(constant);
    }
    return kinds;
}

}  // namespace

int Scaled(int rounds) {
    return rounds * Setting("VEYRA_TRIAL_SCALE");
}

const std::vector<int>& AllKinds() {
    static const std::vector<int> kinds = ReadKinds();
    return kinds;
}

Variant MakePicture(Size size) {
    Pixels pixels{size, std::vector<std::uint32_t>(size.width * size.height, 0x008000), {}};
    std::fill_n(pixels.colors.begin(), size.width, 0xFF00FF);
    return pixels.ToPicture().Get();
}

Dice::Dice(int round) : m_Engine(Setting("VEYRA_TRIAL_SEED") * 100'000'007U + round) {}

int Dice::Number() {
    static constexpr int kOdd[] = {-1, -2, -40, 51, 255, 1000, 32767, 32768, -32769, 65536, 1 << 24, -(1 << 24)};
    static constexpr int kExtreme[] = {INT32_MAX, INT32_MAX - 1, INT32_MIN, INT32_MIN + 1, kButtonFace};
    if (OneIn(4)) return OneIn(3) ? Pick(kExtreme) : Pick(kOdd);
    return Below(OneIn(3) ? 40 : 5);
}

std::wstring Dice::Text() {
    using namespace std::string_view_literals;
    static constexpr std::array kNames{L"", L"a", L"A", L"b", L"pic", L"pic2", L"&File", L"Text1", L"F5", L"Ctrl+A"};
    static constexpr std::array kNumbers{L"0", L"1", L"3", L"-1", L"150", L"1e308", L"&HFFFFFFFF", L"50%", L"-900%"};
    static constexpr std::array kSyntax{L"E&xit &", L"&&", L"Ctrl+", L"Text1(", L"True", L"hh:nn", L"a@b", L"%1 %2"};
    static constexpr std::array kUnruly{L" "sv, L"a\r\nb"sv, L"\n\t"sv, L"\u05E9\u6F22"sv, L"\xD800"sv, L"a\0b"sv};
    const wchar_t filler = OneIn(4) ? L'\n' : L'W';
    if (OneIn(40)) return std::wstring(Between(100, 700), filler);
    switch (Below(5)) {
        case 0: return Pick(kNumbers);
        case 1: return Pick(kSyntax);
        case 2: return std::wstring(Pick(kUnruly));
        default: return Pick(kNames);
    }
}

Variant Dice::Value() {
    if (OneIn(4)) return OddValue();
    return OneIn(2) ? Variant(Number()) : Variant(Text());
}

Variant Dice::OddValue() {
    using Limits = std::numeric_limits<double>;
    static constexpr double kFractions[] = {
        0.5, -0.5, 2.5, 1e-30, 3e38, -3e38, Limits::infinity(), Limits::quiet_NaN()};
    static constexpr VARTYPE kRawTypes[] = {VT_EMPTY, VT_NULL, VT_UI1, VT_I2,   VT_UI4,
                                            VT_I8,    VT_R4,   VT_CY,  VT_DATE, VT_ERROR};
    Variant value;
    switch (Below(8)) {
        case 0: return Pick(kFractions);
        case 1: return OneIn(2);
        case 2: return Variant::Missing();
        case 3: return static_cast<IDispatch*>(nullptr);
        case 4: return OneIn(2) ? MakePicture({Between(1, 40), 8}) : Query<IDispatch>(CreateGuiFont().Get()).Get();
        case 5:
            value.parray = SafeArrayCreateVector(VT_UI1, 0, Below(3));
            value.vt = VT_ARRAY | VT_UI1;
            return value;
        default:
            value.vt = Pick(kRawTypes);
            value.llVal = Number();
            return value;
    }
}

}  // namespace veyra
