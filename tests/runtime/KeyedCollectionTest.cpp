#include "runtime/KeyedCollection.h"

#include <gmock/gmock.h>

#include <random>

#include "runtime/Error.h"

namespace veyra {
namespace {

using testing::ElementsAre;

class Element final : public Implements<KeyedEntry, IDispatch> {
public:
    using KeyedEntry::TrySetKey;

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    KeyedCollection<Element> children{*this};
};

class KeyedCollectionTest : public testing::Test {
protected:
    Ref<Element> Add(std::wstring_view key, int position = 0) {
        Ref<Element> element = Make<Element>();
        m_Elements.Insert(*element, key, position);
        return element;
    }

    static std::vector<std::wstring> NextKeys(IEnumVARIANT& enumerator, ULONG wanted) {
        std::vector<Variant> values(wanted);
        ULONG fetched = 0;
        const HRESULT result = enumerator.Next(wanted, values.data(), &fetched);
        EXPECT_EQ(result, fetched == wanted ? S_OK : S_FALSE);
        std::vector<std::wstring> keys;
        for (ULONG index = 0; index < fetched; ++index)
            keys.push_back(ImplementationOf<Element>(values[index].Object())->Key());
        return keys;
    }

    Ref<Element> m_Holder = Make<Element>();
    KeyedCollection<Element>& m_Elements = m_Holder->children;
};

TEST_F(KeyedCollectionTest, KeysAreUniqueWithoutRegardToCase) {
    const auto first = Add(L"ключ"), second = Add(L"other");
    EXPECT_EQ(first, m_Elements.Find(L"КЛЮЧ"));
    EXPECT_THROW(Add(L"Ключ"), AutomationError);
    EXPECT_EQ(m_Elements.Count(), 2);

    EXPECT_FALSE(second->TrySetKey(L"КЛЮЧ"));
    EXPECT_FALSE(second->TrySetKey(L"OTHER"));
    EXPECT_EQ(second->Key(), L"other");

    EXPECT_TRUE(first->TrySetKey(L""));
    EXPECT_TRUE(second->TrySetKey(L"ключ"));
    EXPECT_EQ(second, m_Elements.Find(L"ключ"));
    EXPECT_EQ(m_Elements.Find(L"other"), nullptr);
    EXPECT_EQ(m_Elements.Find(L""), nullptr);
}

TEST_F(KeyedCollectionTest, PositionsFollowRandomChanges) {
    std::mt19937 random(1);
    std::vector<Ref<Element>> model;
    // The ends have code of their own.
    const auto anyOf = [&](int count) {
        return std::array{1, count, 1 + static_cast<int>(random() % count)}[random() % 3];
    };
    for (int step = 0; step < 20000; ++step) {
        const int count = static_cast<int>(model.size());
        if (count == 0 || static_cast<int>(random() % 40) > count) {
            const int position = anyOf(count + 1);
            model.insert(model.begin() + position - 1, Add(L"", position));
            continue;
        }
        const int position = anyOf(count);
        const Ref<Element> element = model[position - 1];
        if (random() % 2 == 0) {
            ASSERT_EQ(element->Index(), position) << "step " << step;
            continue;
        }
        model.erase(model.begin() + position - 1);
        if (random() % 4 == 0) {
            const int target = anyOf(count);
            m_Elements.Move(position, target);
            model.insert(model.begin() + target - 1, element);
        } else {
            ASSERT_EQ(m_Elements.Remove(position), element);
            ASSERT_EQ(element->Index(), 0);
        }
    }
}

TEST_F(KeyedCollectionTest, AnEnumeratorSurvivesChangesAndTheCollectionsEnd) {
    for (const auto* key : {L"a", L"b", L"c", L"d", L"e"}) Add(key);
    const auto enumerator = Query<IEnumVARIANT>(m_Elements.NewEnum().Get());
    EXPECT_THAT(NextKeys(*enumerator.Get(), 1), ElementsAre(L"a"));

    m_Elements.Remove(1);
    m_Elements.Remove(2);
    Add(L"late", 1);
    ComPtr<IEnumVARIANT> clone;
    ASSERT_EQ(enumerator->Clone(&clone), S_OK);
    EXPECT_THAT(NextKeys(*enumerator.Get(), 9), ElementsAre(L"b", L"d", L"e"));
    EXPECT_EQ(clone->Skip(2), S_OK);
    EXPECT_THAT(NextKeys(*clone.Get(), 1), ElementsAre(L"e"));
    EXPECT_EQ(clone->Skip(1), S_FALSE);

    clone->Reset();
    EXPECT_THAT(NextKeys(*clone.Get(), 1), ElementsAre(L"b"));
    m_Holder = nullptr;
    EXPECT_THAT(NextKeys(*clone.Get(), 1), ElementsAre());
}

TEST(PositionInText, IsThePlainDecimalFormOnly) {
    EXPECT_EQ(PositionInText(L"3"), 3);
    EXPECT_EQ(PositionInText(L"-1"), -1);
    for (const auto* text : {L"", L"03", L"+3", L" 3", L"3.0", L"-", L"-0", L"1-2", L"99999999999"}) {
        EXPECT_EQ(PositionInText(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace veyra
