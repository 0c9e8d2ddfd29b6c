#pragma once
// The turning cube of ball sprites, without Qt.
