#include "runtime/NameIndex.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace veyra {
namespace {

TEST(NameIndex, AgreesWithAPlainSetThroughRandomChanges) {
    constexpr unsigned kNames = 120;
    std::minstd_rand random;
    std::set<std::wstring> present;
    NameIndex<const std::wstring> index;
    for (int step = 0; step < 1500; ++step) {
        const auto [name, isNew] = present.insert(std::to_wstring(random() % kNames));
        if (isNew) {
            index.Add(*name, *name);
        } else {
            index.Remove(*name, *name);
            present.erase(name);
        }
        for (unsigned number = 0; number < kNames; ++number) {
            const std::wstring sought = std::to_wstring(number);
            const auto* found = index.Find(sought, [&](const std::wstring& each) { return each == sought; });
            ASSERT_EQ(found != nullptr, present.contains(sought)) << "name " << number << " at step " << step;
        }
    }
}

}  // namespace
}  // namespace veyra
