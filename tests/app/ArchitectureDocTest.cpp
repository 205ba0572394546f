// docs/ARCHITECTURE.md lists the service table row by row ("The service table"): its entries in
// the code's order, each with the class that provides it, so that the map cannot drift from the
// table it describes.
#include "app/GameModules.h"
#include "game/shell/GameServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace pello;

namespace {
struct DocRow {
    std::string entry;
    std::string provider;
};

// The cells of a Markdown table row, trimmed, without the outer bars.
std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream row(line.substr(1));
    std::string cell;
    while (std::getline(row, cell, '|')) {
        std::size_t first = cell.find_first_not_of(' ');
        std::size_t last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return cells;
}

std::string unquoted(const std::string& cell) {
    if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`') return cell.substr(1, cell.size() - 2);
    return cell;
}

// The rows of the first table in the section titled `heading`; `found` tells whether the section
// exists.
std::vector<DocRow> serviceRows(const std::string& path, const std::string& heading, bool& found) {
    std::ifstream file(path);
    std::vector<DocRow> rows;
    std::string line;
    found = false;
    bool inTable = false;
    while (std::getline(file, line)) {
        if (line.rfind("## ", 0) == 0) {
            if (found) break;
            found = line == heading;
            continue;
        }
        if (!found) continue;
        if (line.rfind("|", 0) != 0) {
            if (inTable) break;
            continue;
        }
        inTable = true;
        std::vector<std::string> cells = cellsOf(line);
        // The header and its rule name no entry.
        if (cells.empty() || cells[0].empty() || cells[0].front() != '`') continue;
        rows.push_back({unquoted(cells[0]), unquoted(cells.back())});
    }
    return rows;
}
} // namespace

TEST(ArchitectureDocTest, TheServiceTableSectionListsEveryEntryInOrderWithItsProvider) {
    const std::string path = std::string(PELLO_SOURCE_DIR) + "/docs/ARCHITECTURE.md";
    bool found = false;
    std::vector<DocRow> rows = serviceRows(path, "## The service table", found);
    ASSERT_TRUE(found) << path << " has no section \"The service table\"";

    GameServices services = gameServices();
    std::vector<std::string> documented;
    for (const DocRow& row : rows)
        documented.push_back(row.entry);
    EXPECT_EQ(documented, services.entryNames()) << "the rows of " << path << " against GameServices";

    for (const ServiceSlot* slot : services.slots())
        for (const DocRow& row : rows)
            if (row.entry == slot->entry()) {
                std::string expected = slot->isDeclaredAbsent() ? "absent" : slot->name();
                EXPECT_NE(row.provider.find(expected), std::string::npos)
                    << row.entry << ": the document says \"" << row.provider << "\", the program has "
                    << expected;
            }
}
