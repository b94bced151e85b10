#pragma once

// The numbers of the storage commands' resource library, which they load by name.

namespace vktr {

inline constexpr char kResourceLibrary[] = "VKTRRES.DLL";
inline constexpr char kHelpFile[] = "VKTR.HLP";

namespace dialog {
inline constexpr char kLoad[] = "LOADMEDIA";
inline constexpr char kUnload[] = "UNLOADMEDIA";
inline constexpr char kMediaManager[] = "VKTRMM";
inline constexpr char kFormat[] = "FORMATMEDIA";
inline constexpr char kAssign[] = "ASSIGNMEDIA";
inline constexpr char kDecider[] = "DECIDER";
inline constexpr char kCreate[] = "VKTRCREATE";
inline constexpr char kDelete[] = "VKTRDELETE";
inline constexpr char kAbout[] = "HABOUT";
}  // namespace dialog

namespace ctl {
inline constexpr int kHelp = 120;

// Loading and unloading.
inline constexpr int kLoadNote = 1122;
inline constexpr int kUnloadDirectory = 1126;
inline constexpr int kUnloadList = 1127;
inline constexpr int kLoad = 1134;

// The media manager, and the format and assign dialogs.
inline constexpr int kSide1 = 1124;
inline constexpr int kSide2 = 1125;
inline constexpr int kAssignDirectory = 1126;
inline constexpr int kFormat = 1130;
inline constexpr int kAssign = 1131;
inline constexpr int kMediumState = 1133;

// The decider.
inline constexpr int kHighWatermark = 1104;
inline constexpr int kLowWatermark = 1105;
inline constexpr int kHour = 1106;
inline constexpr int kMinute = 1107;
inline constexpr int kDesignator = 1108;
inline constexpr int kHighSpin = 1109;
inline constexpr int kLowSpin = 1110;
inline constexpr int kTimeSpin = 1111;
inline constexpr int kVolume = 1112;
inline constexpr int kTimeSeparator = 1154;
inline constexpr int kOption1 = 1141;
inline constexpr int kOption2 = 1142;
inline constexpr int kOption3 = 1157;
inline constexpr int kOption4 = 1144;
inline constexpr int kValue1 = 1145;
inline constexpr int kValue2 = 1146;
inline constexpr int kValue3 = 1147;
inline constexpr int kValue4 = 1148;
inline constexpr int kValue4Spin = 1149;
inline constexpr int kValue5 = 1150;
inline constexpr int kValue6 = 1151;
inline constexpr int kValue7 = 1152;
inline constexpr int kValue8 = 1153;
inline constexpr int kNoStartTime = 1171;
inline constexpr int kHighLabel = 1158;
inline constexpr int kLowLabel = 1159;
/// Of value 1; those of values 2 to 8 follow.
inline constexpr int kValue1Label = 1160;
inline constexpr int kHourLabel = 1168;
inline constexpr int kMinuteLabel = 1169;

// Creating and deleting storage directories.
inline constexpr int kDirectoryName = 100;
inline constexpr int kParentName = 1100;
inline constexpr int kParentClass = 1101;
inline constexpr int kCreateAnother = 1102;
inline constexpr int kDeletedPath = 100;

// The about box.
inline constexpr int kAboutVersion = 100;
inline constexpr int kAboutMode = 101;
inline constexpr int kAboutMemory = 102;
inline constexpr int kAboutResources = 103;
inline constexpr int kAboutProcessor = 104;
inline constexpr int kAboutSystem = 105;
}  // namespace ctl

namespace str {
// Menu items and their hints.
inline constexpr int kCreateHint = 101;
inline constexpr int kDeleteHint = 102;
inline constexpr int kMediaHint = 105;
inline constexpr int kLoadHint = 106;
inline constexpr int kUnloadHint = 108;
inline constexpr int kDeciderHint = 109;
inline constexpr int kHelpHint = 110;
inline constexpr int kAboutHint = 111;
inline constexpr int kCreateItem = 5000;
inline constexpr int kDeleteItem = 5001;
inline constexpr int kDeciderItem = 5002;
inline constexpr int kMediaItem = 5003;
inline constexpr int kLoadItem = 5004;
inline constexpr int kUnloadItem = 5005;
inline constexpr int kHelpItem = 5006;
inline constexpr int kAboutItem = 5007;

// The media manager.
inline constexpr int kLabelled = 1118;
inline constexpr int kBlank = 1119;
inline constexpr int kNoLabel = 1120;
inline constexpr int kPartlyLabelled = 1121;
inline constexpr int kFormatCaption = 1136;
inline constexpr int kFormatQuestion = 1137;

// Where the workstation keeps how it writes times.
inline constexpr int kTimeSection = 1113;
inline constexpr int kTwentyFourHours = 1114;
inline constexpr int kMorning = 1115;
inline constexpr int kAfternoon = 1116;
inline constexpr int kTimeSeparator = 1155;
inline constexpr int kHourLeadingZero = 1156;
inline constexpr int kRefusedHead = 1170;
inline constexpr int kRefusedCaption = 1172;

// The about box.
inline constexpr int kModeOther = 1200;
inline constexpr int kModeExtended = 1201;
inline constexpr int kModeStandard = 1202;
inline constexpr int kCoprocessor = 1203;
inline constexpr int kNoCoprocessor = 1204;

// Messages.
inline constexpr int kCaption = 16384;
inline constexpr int kFailed = 16385;
inline constexpr int kCreateFailed = 16386;
inline constexpr int kBadDirectoryName = 16387;
inline constexpr int kDeleteFailed = 16388;
inline constexpr int kNotAVolume = 16389;
inline constexpr int kNotStorageDirectory = 16390;
inline constexpr int kFormatFailed = 16391;
inline constexpr int kBadLabelBefore = 16392;
inline constexpr int kBadLabelAfter = 16393;
inline constexpr int kNothingThere = 16395;
inline constexpr int kLabelsEqual = 16396;
inline constexpr int kNameInUse = 16397;
inline constexpr int kNoParentModel = 16398;
inline constexpr int kLoadRefused = 16400;
inline constexpr int kNamesCaption = 16403;
inline constexpr int kNamesHead = 16404;
inline constexpr int kTakenOutCaption = 16406;
inline constexpr int kTakenOut = 16407;
inline constexpr int kOtherVolumeBefore = 16408;
inline constexpr int kOtherVolumeAfter = 16409;
inline constexpr int kNoMediumWaiting = 16410;
inline constexpr int kUnloadRefused = 16411;
inline constexpr int kDriveBusy = 16412;
inline constexpr int kKeptIn = 16413;
inline constexpr int kSideInUseBefore = 16414;
inline constexpr int kSideInUseMiddle = 16415;
inline constexpr int kSideInUseAfter = 16416;
inline constexpr int kNoService = 16417;
inline constexpr int kNoDecider = 16418;
inline constexpr int kAssignNoRights = 16419;
inline constexpr int kAssignRefused = 16420;
inline constexpr int kAssignWarning = 16421;
inline constexpr int kPrefix = 16422;
inline constexpr int kNotAdmitted = 16423;
inline constexpr int kAssignLate = 16424;
inline constexpr int kSideBusy = 16425;
inline constexpr int kBadValueBefore = 16426;
inline constexpr int kBadValueAfter = 16427;
inline constexpr int kTooManySidesBefore = 16428;
inline constexpr int kTooManySidesMiddle = 16429;
inline constexpr int kTooManySidesAfter = 16430;
inline constexpr int kTooManyDirectoriesBefore = 16431;
inline constexpr int kTooManyDirectoriesMiddle = 16432;
inline constexpr int kTooManyDirectoriesAfter = 16433;
inline constexpr int kTooManyNamesBefore = 16434;
inline constexpr int kTooManyNamesMiddle = 16435;
inline constexpr int kTooManyNamesAfter = 16436;
}  // namespace str

}  // namespace vktr
