#pragma once
/// Tables kept as UTF-8 text, one row to a line. A cell outside the table gives the caller's default; so does an empty
/// one that is read as a number, and one that is no number, which is also logged.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TextTable {
public:
    int GetHeight() const { return m_nHeight; }
    int rows() const { return m_nHeight; }
    int columns() const { return m_nWidth; }

    /// A backslash and an n in the cell stand for a line break.
    std::string GetString(int row, int col, std::string_view fallback = {}) const;
    int GetInteger(int row, int col, int fallback = 0) const;

    /// Reading the raw text from the top. Every line-end byte ends a line, so "\r\n" is followed by an empty one.
    bool canRead() const { return m_Offset < m_Buffer.size(); }
    std::optional<std::string> ReadLine();

    static bool Is_NewLine(char byte) { return byte == '\r' || byte == '\n'; }
    static bool Is_T(char byte) { return byte == '\t'; }

protected:
    /// `first` is the number of the first row and of the first column.
    TextTable(std::string bytes, int first) : m_Buffer(std::move(bytes)), m_First(first) {}

    /// With `lastTakesRest`, separators in a row's last cell are part of it; otherwise they end it.
    void Parse(int width, bool (*isSeparator)(char), bool lastTakesRest);
    std::optional<std::string_view> Cell(int row, int col) const;
    std::size_t LineEnd(std::size_t from) const;

    std::string m_Buffer;

private:
    struct tagOffset {
        std::size_t nOffset = 0;
        std::size_t nLength = 0;
    };

    std::vector<std::vector<tagOffset>> m_OffsetTable;
    std::size_t m_Offset = 0;
    int m_First;
    int m_nHeight = 0;
    int m_nWidth = 0;
};

/// Tab-separated, counted from 1. The first row names the columns.
class TabFile : public TextTable {
public:
    TabFile() : TextTable({}, 1) {}
    explicit TabFile(std::string bytes);

    /// −1 if no column has that name; the last, if several do.
    int FindColumn(std::string_view colName) const;

    using TextTable::GetInteger;
    using TextTable::GetString;
    std::string GetString(int row, std::string_view colName, std::string_view fallback = {}) const;
    int GetInteger(int row, std::string_view colName, int fallback = 0) const;
    float GetFloat(int row, std::string_view colName, float fallback) const;

private:
    std::map<std::string, int, std::less<>> m_DictCol;
};

/// Lines of "key,value", counted from 0.
class DicFile : public TextTable {
public:
    explicit DicFile(std::string bytes);

    static bool Is_Dot(char byte) { return byte == ','; }
};
