#include "packages/liveops/Popup/LiveOpsPopupComponent.h"
