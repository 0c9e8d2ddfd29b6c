#pragma once

// Runs an action once, when a widget is first shown. Sizing a label to its
// text loads its face at its size; the main window starts with every panel
// hidden, so its labels are sized when first seen instead of at start-up.

#include <functional>

class QWidget;

// Runs action now when widget is visible already.
void WhenFirstShown(QWidget &widget, std::function<void()> action);
