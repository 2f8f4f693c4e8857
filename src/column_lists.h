// Lists of column numbers, one per line of a problem file, kept end to end
// in one array: a line costs its columns and one offset, not a vector of
// its own with its own allocation. A file of millions of short dependency
// lines would otherwise spend most of its memory on the vectors.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

class ColumnLists {
  public:
    // One list, read only: the columns of one line, in line order, valid
    // until a list is added.
    class List {
      public:
        List(const int *first, const int *last) : first_(first), last_(last) {}
        const int *begin() const { return first_; }
        const int *end() const { return last_; }
        std::size_t size() const { return static_cast<std::size_t>(last_ - first_); }
        bool empty() const { return first_ == last_; }
        int operator[](std::size_t i) const { return first_[i]; }
        // A copy, for code that keeps a line's columns.
        operator std::vector<int>() const { return std::vector<int>(first_, last_); }
        friend bool operator==(const List &a, const List &b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end());
        }
        friend bool operator!=(const List &a, const List &b) { return !(a == b); }

      private:
        const int *first_;
        const int *last_;
    };

    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    List operator[](std::size_t d) const {
        const int *data = columns_.data();
        const std::size_t end = d + 1 < starts_.size() ? starts_[d + 1] : columns_.size();
        return List(data + starts_[d], data + end);
    }

    // Where list d begins among all lists' columns, end to end: data kept
    // per column of every list can be kept in one array the same way.
    std::size_t start(std::size_t d) const { return starts_[d]; }
    // The columns of all lists together.
    std::size_t totalColumns() const { return columns_.size(); }

    // Room for so many more lists.
    void reserve(std::size_t lists) { starts_.reserve(starts_.size() + lists); }
    // Adds an empty list at the end; only the last list grows.
    void addList() { starts_.push_back(static_cast<Offset>(columns_.size())); }
    // Past the offsets' range, as past memory: the lists cannot be kept.
    void addToLast(int column) {
        if (columns_.size() == std::numeric_limits<Offset>::max())
            throw std::length_error("too many columns in lists");
        columns_.push_back(column);
    }
    // Empties the lists and gives their memory back.
    void clear() {
        std::vector<int>().swap(columns_);
        std::vector<Offset>().swap(starts_);
    }

    // Every list as a vector of its own, for checks that want them so.
    std::vector<std::vector<int>> copies() const {
        std::vector<std::vector<int>> lists;
        for (std::size_t d = 0; d < size(); ++d)
            lists.push_back((*this)[d]);
        return lists;
    }

  private:
    // Four bytes an offset, not eight: a file of millions of short lines
    // keeps four lists of them. Reaching 2^32 columns would take a file of
    // gigabytes, and more memory than the lists could be given anyway.
    using Offset = std::uint32_t;
    std::vector<int> columns_;   // every list's columns, list after list
    std::vector<Offset> starts_; // starts_[d]: where list d begins in columns_
};
