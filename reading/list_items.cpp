// reading/list_items.cpp: list entries made once per reading of the settings.
#include "reading/list_items.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/data_files.h"

namespace {

constexpr int kEntries = 256;

// The items of one kind, remade after the settings text is read again.
// Each item is made when first asked for.
struct ItemTable {
  unsigned loads = 0;
  std::vector<std::optional<ListItem>> items;

  // Empties the table when the settings text was read again since.
  void Refresh(size_t size) {
    if (loads == TextLoadCount(kSettingsFile) && !items.empty()) return;
    loads = TextLoadCount(kSettingsFile);
    items.assign(size, std::nullopt);
  }
};

// The sections the lists read: stem and branch names, activities, stars.
int TableOf(int section) {
  switch (section) {
    case 1: return 0;
    case 2: return 1;
    case 9: return 2;
    case 10: return 3;
    case 11: return 4;
    default: return -1;
  }
}

std::array<ItemTable, 5> entryTables;
ItemTable clashTables[2];
ListItem other;

}  // namespace

const ListItem& EntryItem(int section, int entry) {
  const int t = TableOf(section);
  if (t < 0 || entry < 0 || entry >= kEntries) {
    other = MakeListItem(LookupEntryView(section, entry), ", ");
    return other;
  }
  ItemTable& table = entryTables[static_cast<size_t>(t)];
  table.Refresh(kEntries);
  const size_t k = static_cast<size_t>(entry);
  if (!table.items[k]) table.items[k] = MakeListItem(LookupEntryView(section, entry), ", ");
  return *table.items[k];
}

const ListItem& ClashItem(int c, bool dayPage) {
  if (c < 0 || c >= 60) {
    other = MakeListItem("", dayPage ? ", " : ",");
    return other;
  }
  ItemTable& table = clashTables[dayPage ? 0 : 1];
  table.Refresh(60);
  const size_t k = static_cast<size_t>(c);
  if (!table.items[k]) {
    const std::string name = LookupEntry(1, c % 10) + "-" + LookupEntry(2, c % 12);
    table.items[k] = MakeListItem(name, dayPage ? ", " : ",");
  }
  return *table.items[k];
}
