#include "MDFirmware.h"

#include "Conf.h"

const MarloDev::Info MDFW_INFO = {CFG::MDFwApplType, SVersion(CFG::MDFwApplVers), CFG::MDFwBoardType,
                                  SVersion(CFG::MDFwBoardVers)};
