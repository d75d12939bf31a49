/*
 * Supplies the sample data of the planner: families of plants, each plant a map from the name of a
 * field to its text. Grown sets the fields that differ from plant to plant and takes the rest from
 * Seedling, which serves as the set of defaults.
 */
#include "gallery/Garden.h"

namespace veyra::gallery {
namespace {

Plant Grown(const std::wstring& name, const wchar_t* bed, const wchar_t* color, int quantity, int ripeness,
            const wchar_t* notes = L"") {
    // Numbers are turned into text, as a plant holds nothing else. Photo is derived from the name,
    // so Leek gets Leek.jpg.
    Plant plant{{L"Name", name},
                {L"Bed", bed},
                {L"ColorName", color},
                {L"Quantity", std::to_wstring(quantity)},
                {L"Ripeness", std::to_wstring(ripeness)},
                {L"Photo", name + L".jpg"},
                {L"Notes", notes}};
    // Takes over only the keys that are not there yet. Leek keeps its quantity of 40 and gets
    // Light, Season and a Moisture of 45 from the seedling; empty notes count as present.
    plant.merge(Seedling());
    return plant;
}

}  // namespace

Plant Seedling() {
    return {{L"Name", L"Seedling"},   {L"Bed", L"Greenhouse"}, {L"Light", L"Full sun"}, {L"Season", L"Late spring"},
            {L"ColorName", L"Green"}, {L"Quantity", L"1"},     {L"Moisture", L"45"},    {L"Ripeness", L"0"},
            {L"Photo", L""},          {L"Notes", L""}};
}

// The beds and colours are spelled as in the lists of the plant form, so that each is one of the
// choices offered there.
std::vector<Family> SampleGarden() {
    return {
        {L"Vegetables",
         L"carrot",
         {Grown(L"Carrot", L"South bed", L"Orange", 60, 70, L"Sow thinly, next to the leeks.\r\nCover until June."),
          Grown(L"Leek", L"South bed", L"White", 40, 30), Grown(L"Pumpkin", L"North bed", L"Orange", 3, 20),
          Grown(L"Purple sprouting broccoli, late", L"North bed", L"Violet", 8, 10),
          Grown(L"Tomato", L"Greenhouse", L"Red", 12, 85, L"Pinch out the side shoots.")}},
        {L"Fruit",
         L"apple",
         {Grown(L"Apple", L"Orchard", L"Red", 4, 55, L"Prune in February."),
          Grown(L"Cherry", L"Orchard", L"Red", 2, 95), Grown(L"Plum", L"Orchard", L"Violet", 2, 40),
          Grown(L"Quince", L"Orchard", L"Yellow", 1, 25)}},
        {L"Herbs",
         L"leaf",
         {Grown(L"Basil", L"Greenhouse", L"Green", 6, 90), Grown(L"Mint", L"Herb spiral", L"Green", 2, 100),
          Grown(L"Sage", L"Herb spiral", L"Violet", 1, 80), Grown(L"Thyme", L"Herb spiral", L"White", 5, 75)}},
        {L"Flowers",
         L"flower",
         {Grown(L"Aster", L"Front border", L"Violet", 9, 15), Grown(L"Dahlia", L"Front border", L"Red", 7, 35),
          Grown(L"Lavender", L"Front border", L"Violet", 14, 65), Grown(L"Marigold", L"South bed", L"Orange", 20, 90),
          Grown(L"Sunflower", L"North bed", L"Yellow", 10, 50)}},
    };
}

}  // namespace veyra::gallery
