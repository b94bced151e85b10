#pragma once

#include <deque>
#include <optional>

#include "controls/virtual_list/protocol.h"

namespace qxgadget {

/// The run of the owner's items that is in view, and the requests that keep it so. It is as full as
/// the list allows. A load whose first request fails changes nothing.
class Page {
public:
    struct Row {
        LPARAM data = 0;
        std::string text;
    };

    explicit Page(HWND box);

    /// Sends the owner a request, and answers what it made of it unless it failed.
    std::optional<VLBRequest> Ask(unsigned message, VLBRequest request, WPARAM wParam = 0) const;
    /// The item that a request or an answer names.
    VLBItem ItemOf(const VLBRequest& request) const {
        return byData ? request.data : request.index;
    }
    bool IsByData() const { return byData; }
    /// Or kCountUnknown, or kNotInitialized.
    int Count() const { return count; }
    bool Exists(VLBItem item) const;

    /// The whole rows that fit; at least 1.
    int Lines() const { return lines; }
    /// The rows that are held, of which the last may be partly hidden.
    int Loaded() const { return static_cast<int>(rows.size()); }
    int WholeRows() const { return std::min(lines, Loaded()); }
    /// The first row's index; only a guess where items are known by their data.
    int Top() const { return top; }
    int LastTop() const { return std::max(0, count - lines); }

    Row& operator[](int row) { return rows[row]; }
    /// kNoItem for a row that is not held.
    VLBItem ItemAt(int row) const;
    std::optional<int> RowOf(VLBItem item) const;

    void AskCount();
    void Clear();
    bool LoadFirst();
    bool LoadLast();
    bool LoadFrom(VLBItem item);
    /// From 0 to kLastPosition.
    bool LoadPosition(int position);
    /// From the same first item, or if that has gone from as near as there is.
    bool Reload();
    /// Down is positive. Answers how far it got.
    int Scroll(int distance);
    void Resize(int height, int rowHeight);

private:
    bool Load(unsigned message, LPARAM argument, int guessedTop);
    void Fill();
    bool Append();
    bool Prepend();
    std::optional<Row> AskNeighbour(unsigned message, int row) const;
    void DropFirst();
    void DropSurplus();
    void Free(int row) const;
    void ReportDeletion(int row) const;

    HWND box;
    HWND owner;
    int id;
    bool byData = false;
    int count = kNotInitialized;
    int top = 0;
    int lines = 1;
    int capacity = 1;
    std::deque<Row> rows;
};

}  // namespace qxgadget
