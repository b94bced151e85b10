#pragma once

#include "controls/details/mpew_window.h"
#include "framework/model.h"

struct NSnapinInfoEx;

/// The details window of one object. After its own pages it has those of the outside snap-ins that
/// have registered for the object's class, and these are asked before it closes.
class QX_API NSnapinMpew : public MpewWindow {
public:
    NSnapinMpew(TWindowsObject* parent, NModel& object, std::string_view title = {});

    /// The class's name and the object's, as every details window has it.
    static std::string DetailsCaption(const NModel& object);

    bool CanClose() override;

protected:
    /// Tells the snap-ins, once, that the window is going.
    virtual void MpewClose(bool wasCancelled);

    void SetupWindow() override;
    void WMClose(TMessage& message) override;
    void WMDestroy(TMessage& message) override;

private:
    NXList<const NSnapinInfoEx> Procedures() const;
    const char* CurrentName();
    void AddSnapinPages(const NSnapinInfoEx& procedure);
    void Cancel();

    Use<NModel> object;
    // These outlast an object that is deleted while the window is open.
    const std::string objectType;
    const std::string objectClass;
    std::string objectName;
    bool cancelled = false;
};
