/*
 * Splits a text buffer once into cell offsets and answers lookups from them. The constructors run
 * `Parse`, and the string and number getters all reach the text through `Cell`. `ReadLine` walks
 * the same buffer with a position of its own and does not use the offsets.
 */
#include "core/text_tables.h"

#include <algorithm>

#include "core/parse_number.h"
#include "platform/scene/log.h"

namespace {

template <class Number>
Number NumberIn(std::optional<std::string_view> cell, Number fallback) {
    if (!cell || cell->empty()) return fallback;
    const std::optional<Number> number = ParseNumber<Number>(*cell);
    if (!number) Log::Warning("A table has \"{}\" where a number belongs", *cell);
    return number.value_or(fallback);
}

}  // namespace

void TextTable::Parse(int width, bool (*isSeparator)(char), bool lastTakesRest) {
    m_nWidth = width;
    for (std::size_t at = 0; at < m_Buffer.size(); ++m_nHeight) {
        const std::size_t lineEnd = LineEnd(at);
        std::vector<tagOffset>& cells = m_OffsetTable.emplace_back();
        // Allowing `at` to equal `lineEnd` gives a trailing separator its empty cell: "a" and a
        // tab, at width 2, make "a" and "". Cells beyond the width are dropped, and short rows
        // stay short.
        while (at <= lineEnd && std::ssize(cells) < width) {
            const bool takesRest = lastTakesRest && std::ssize(cells) == width - 1;
            std::size_t end = at;
            while (end < lineEnd && (takesRest || !isSeparator(m_Buffer[end]))) ++end;
            cells.push_back({at, end - at});
            at = end + 1;
        }
        // "\r\n" counts as one line end here, so it adds no empty row.
        at = lineEnd + (m_Buffer.compare(lineEnd, 2, "\r\n") == 0 ? 2 : 1);
    }
}

// Gives the buffer's size when no line end is left.
std::size_t TextTable::LineEnd(std::size_t from) const {
    return std::find_if(m_Buffer.begin() + from, m_Buffer.end(), Is_NewLine) - m_Buffer.begin();
}

// Row and column count from `m_First`, so in a `TabFile` cell (1, 1) is index 0, and the −1 of an
// unknown column finds nothing. A cell missing from a short row is empty rather than absent, so
// `GetString` gives "" for it and not the fallback. The view points into `m_Buffer`.
std::optional<std::string_view> TextTable::Cell(int row, int col) const {
    if (row < m_First || col < m_First) return {};
    row -= m_First;
    col -= m_First;
    if (row >= m_nHeight || col >= m_nWidth) return {};
    const std::vector<tagOffset>& cells = m_OffsetTable[row];
    const tagOffset cell = col < std::ssize(cells) ? cells[col] : tagOffset{};
    return std::string_view(m_Buffer).substr(cell.nOffset, cell.nLength);
}

std::string TextTable::GetString(int row, int col, std::string_view fallback) const {
    const std::optional<std::string_view> cell = Cell(row, col);
    if (!cell) return std::string(fallback);
    std::string text(*cell);
    // The search resumes at the line break just written, which cannot match again.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, 1, '\n');
    return text;
}

int TextTable::GetInteger(int row, int col, int fallback) const {
    return NumberIn(Cell(row, col), fallback);
}

std::optional<std::string> TextTable::ReadLine() {
    if (!canRead()) return {};
    const std::size_t start = m_Offset;
    const std::size_t end = LineEnd(start);
    m_Offset = end + 1;
    return m_Buffer.substr(start, end - start);
}

TabFile::TabFile(std::string bytes) : TextTable(std::move(bytes), 1) {
    // The first line sets the width for all rows: one tab means two columns.
    Parse(std::count_if(m_Buffer.begin(), m_Buffer.begin() + LineEnd(0), Is_T) + 1, Is_T, false);
    for (int col = 1; Cell(1, col); ++col) m_DictCol[std::string(*Cell(1, col))] = col;
}

int TabFile::FindColumn(std::string_view colName) const {
    const auto found = m_DictCol.find(colName);
    return found == m_DictCol.end() ? -1 : found->second;
}

std::string TabFile::GetString(int row, std::string_view colName, std::string_view fallback) const {
    return GetString(row, FindColumn(colName), fallback);
}

int TabFile::GetInteger(int row, std::string_view colName, int fallback) const {
    return GetInteger(row, FindColumn(colName), fallback);
}

float TabFile::GetFloat(int row, std::string_view colName, float fallback) const {
    return NumberIn(Cell(row, FindColumn(colName)), fallback);
}

DicFile::DicFile(std::string bytes) : TextTable(std::move(bytes), 0) {
    // Only the first comma separates: "a,b,c" gives "a" and "b,c".
    Parse(2, Is_Dot, true);
}
