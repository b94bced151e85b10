#pragma once

// From a Volume object of the directory to the volume on its server.

#include <vector>

#include "fsmodel/volume_model.h"

/// The root of the volume that the object stands for, "SERVER/VOLUME:", taken from its "Host
/// Server" and "Host Resource Name" (SYS when it has none). Empty when these cannot be read.
/// Shows nothing.
QX_API Use<NModelFSVolume> VolumeRootOf(std::string_view volumeObject,
                                        NUpdate* dependent = nullptr);

/// Whether the volume's server belongs to the tree, by the "[DS]" in its "Version". False when
/// either object cannot be read.
QX_API bool IsInSameTree(std::string_view volumeObject);

/// Appends the directories and files of the volume of which the object is a trustee, each with
/// `dependent`. kErrNoObjectReadRights when the user may not ask, kErrFailed when the volume cannot
/// be had; else the error of the connection or of mapping the object's name to its ID there.
QX_API ServerResult TrusteePathsOn(std::string_view volumeObject, std::string_view trustee,
                                   std::vector<Use<NModelFSEntry>>& entries, NUpdate* dependent);
