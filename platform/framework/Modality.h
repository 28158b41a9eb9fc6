#pragma once

// How a dialog runs: modally (DoModal, its owner disabled until it ends) or
// modelessly (Create). Both versions of the framework build dialogs by it.

namespace platform {

enum class Modality { Modal, Modeless };

}  // namespace platform
