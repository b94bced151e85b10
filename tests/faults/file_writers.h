#pragma once

// The writers of fault_writer that work through the file models, as the copy dialog and Salvage
// do. Each prints "ready" once the models are loaded, prints each change once it is reported as
// done, and answers 1 when a change fails.

/// Copies kill_plan::kCopiedTree into a new directory for each change: "copied DESTINATION".
int CopyTrees(int round);
/// Writes a tree, "made SOURCE", and moves it into a new directory: "moved DESTINATION".
int MoveTrees(int round);
/// Writes a file, deletes it and salvages it, "salvaged PATH"; every second one it deletes and
/// purges again, "purged PATH".
int SalvageAndPurge(int round);
