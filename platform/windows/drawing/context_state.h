#pragma once

#include <functional>
#include <optional>

#include <QFont>
#include <QPainter>

#include "platform/windows/drawing.h"

/// A context's settings and what it draws on. As it stands, it only serves for measuring.
struct DeviceContext::State {
    using Operation = std::function<void(QPainter&)>;

    State();
    virtual ~State() = default;

    virtual bool IsPrinter() const { return false; }
    virtual Size Extent() const { return {}; }
    /// Lends the operation a painter, whose settings it may change. Only `area` will be touched.
    virtual void WithPainter(const Rect& area, const Operation& operation);

    /// Runs the operation within the clip.
    void Paint(const Rect& area, const Operation& operation);
    void UseFont(Font kind);

    Font font = Font::kNormal;
    QFont face;
    Color textColor;
    std::optional<Rect> clip;
};
