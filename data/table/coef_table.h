// memT: the in-memory coefficient table, one row per map sheet, with its
// active order, its current row and the area-name list ComboPeriox. After
// loading only the order and the current row change. Every lookup moves the
// current row, so one thread at a time.
#pragma once

#include "core/sheet_coefficients.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

struct CoefRow {
    std::int32_t intkod = 0;
    std::string f;       // e.g. "38o 15": degrees at characters 1-2, minutes at 5-6
    std::string l;       // e.g. "-1o 30": sign at 1, signed degrees at 1-2, minutes at 5-6
    std::int32_t kod = 0;
    std::string periox;  // at most 40 characters
    std::array<double, 6> a{};  // a0 ... a5
    std::array<double, 6> b{};  // b0 ... b5
};

enum class CoefOrder { Kod, Periox };

class CoefTable : public SheetCoefficientSource {
public:
    static constexpr std::size_t kPerioxChars = 40;
    static constexpr std::size_t kOriginChars = 20;

    CoefTable();

    // Appends a row (the active order takes it in; equal keys keep the order
    // rows were added in). Does not touch ComboPeriox.
    void AddRow(CoefRow row);
    void AppendArea(std::string name) { comboPeriox_.push_back(std::move(name)); }

    std::size_t RowCount() const { return rows_.size(); }
    // The i-th row in the active order.
    const CoefRow& RowAt(std::size_t i) const { return rows_[ActiveIndex()[i]]; }

    CoefOrder ActiveOrder() const { return order_; }
    void SetOrder(CoefOrder order);

    // Position of the current row in the active order; nothing while the
    // table is empty.
    std::optional<std::size_t> CurrentPosition() const;
    const CoefRow* Current() const { return current_ ? &rows_[*current_] : nullptr; }
    // Makes the first row of the active order current.
    void MoveToFirst();

    // Switch the order to kod / periox, then make the first row whose column
    // equals the value (exactly) the current row. False, with the current
    // row unchanged, when there is none.
    bool LocateByCode(std::int32_t code);
    bool LocateByArea(std::string_view name);

    // The area names: one empty entry, then each loaded row's, in file order.
    const std::vector<std::string>& ComboPeriox() const { return comboPeriox_; }

    // Called after the active order changed (the table window re-lists).
    void SetOrderChangedHandler(std::function<void()> handler) { onOrderChanged_ = std::move(handler); }

    // SheetCoefficientSource: LocateByCode, then the row's a0..a5, b0..b5.
    bool LocateSheetByCode(std::int32_t code, SheetCoefficients& out) override;

private:
    const std::vector<std::size_t>& ActiveIndex() const {
        return order_ == CoefOrder::Kod ? byKod_ : byPeriox_;
    }

    std::vector<CoefRow> rows_;           // in the order they were added
    std::vector<std::string> perioxKeys_;  // collation keys of rows_[i].periox
    std::vector<std::size_t> byKod_;
    std::vector<std::size_t> byPeriox_;
    CoefOrder order_ = CoefOrder::Periox;
    std::optional<std::size_t> current_;  // index into rows_
    std::vector<std::string> comboPeriox_;
    std::function<void()> onOrderChanged_;
};

}  // namespace tessaro
