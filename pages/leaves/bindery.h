#pragma once

// Objects that a server's bindery services put into the tree. The console does not manage them:
// their details and their rename only say so, and they cannot be created here.

#include "dircore/vis_icon_ds.h"
#include "framework/resources.h"
#include "resources/help_context.h"

namespace qxpagesa {

class NVisIconDSBindery : public NVisIconDS {
public:
    void Details() override;
    /// The object keeps its name.
    bool Rename() override;

protected:
    NVisIconDSBindery(const NVisIconDSInit& init, const char* information, HelpContext help);

private:
    const char* information;
    HelpContext help;
};

class NVisIconDSBindery_Object final : public NVisIconDSBindery {
public:
    explicit NVisIconDSBindery_Object(const NVisIconDSInit& init);
};

class NVisIconDSBindery_Queue final : public NVisIconDSBindery {
public:
    explicit NVisIconDSBindery_Queue(const NVisIconDSInit& init);
};

}  // namespace qxpagesa
