#pragma once

#include "framework/vis.h"
#include "platform/windows/drawing.h"

/// The key that is held during a drag; Ctrl counts before Shift.
enum class DragKind { kPlain, kShift, kControl };

/// The record that an icon is made from.
class QX_API NVisIconInit : public NSnapinInit {
public:
    NVisIconInit(std::string_view name, std::string_view className, VIS_INFO info)
        : NSnapinInit(name, className), info(std::move(info)) {}
    ~NVisIconInit() override;

    const VIS_INFO& Info() const { return info; }

private:
    VIS_INFO info;
};

/// A visual object that is drawn as its class's picture and its name. The commands answer whether
/// they were carried out; those that a class does not override do nothing.
class QX_API NVisIcon : public NVis {
public:
    using NVis::NVis;

    /// Says that the class has no details to show.
    void Details() override;
    void Draw(DeviceContext& context, const Rect& row, unsigned action, unsigned state,
              bool active) override;
    /// The picture is printed as high as the text.
    virtual void Print(DeviceContext& printer, const Rect& row);
    /// The part of a row that the picture and the name take.
    Rect Bounds(const DeviceContext& context, const Rect& row) const;

    const Bitmap& GetBitmaps() const { return bitmap; }
    void SetBitmaps(Bitmap picture) { bitmap = std::move(picture); }

    virtual bool Rename();
    // `target` is the destination to propose, and may be null.
    virtual bool Copy(const NSelection& objects, NVis* target);
    virtual bool CopyAndDelete(const NSelection& objects, NVis* target);

    /// Whether the objects may be dropped on this icon.
    virtual bool DragDropOK(DragKind kind, const NSelection& objects) = 0;
    virtual bool DragDrop(DragKind kind, const NSelection& objects) = 0;

private:
    Bitmap bitmap;
};
