#pragma once

// Everything the program's dialogs and application are written against.

#include "platform/framework/CButton.h"
#include "platform/framework/CDataExchange.h"
#include "platform/framework/CDialog.h"
#include "platform/framework/CDroppedFiles.h"
#include "platform/framework/CEdit.h"
#include "platform/framework/CFileDialog.h"
#include "platform/framework/CMenu.h"
#include "platform/framework/CPaintDC.h"
#include "platform/framework/CString.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/CWnd.h"
#include "platform/framework/Constants.h"
#include "platform/framework/MessageMap.h"
#include "platform/framework/Types.h"
