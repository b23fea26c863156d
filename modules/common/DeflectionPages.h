#pragma once
// What an input page does with its deflection child page: it holds one holder and calls these
// functions, never the page's class.
#include "modules/common/DialogDuchbiegung.h"
#include "platform/Types.h"

#include <memory>

// The deflection child page of an input page; empty when the load data's country has none.
using CDeflectionPageHolder = std::unique_ptr<CDialogDuchbiegung>;

// Replaces the held page by the German (country 0) or Dutch (2) page at (x, y) of the parent
// (client coordinates, the size kept), shown; any other country leaves the holder empty.
void CreateDeflectionPage(CDeflectionPageHolder& holder, CWnd* parent, UINT country, int x, int y);
// Span and pane dimension in m, factor, pane limit and allowed total deflection in cm.
void DeflectionPageSetInputs(CDeflectionPageHolder& holder, double span, double paneDimension,
                             double factor, double paneLimit, double totalLimit);
// The idle refresh of the input page passes true; the numbers are then left alone.
void DeflectionPageUpdate(CDeflectionPageHolder& holder, bool idle);
void DeflectionPageSetSpan(CDeflectionPageHolder& holder, double span);
void DeflectionPageSetPaneSpan(CDeflectionPageHolder& holder, double paneDimension);
// The German page's check-box text; ignored by the Dutch page.
void DeflectionPageSetCheckText(CDeflectionPageHolder& holder, const CString& text);
void DeflectionPageGetValues(CDeflectionPageHolder& holder, double& paneLimit, double& totalLimit,
                             double& factor);
// False with the page's message for invalid limits; without a page (Great Britain) false
// with the message that the country has no deflection limits.
bool DeflectionPageValidate(CDeflectionPageHolder& holder);
// The page's values when it validates (DeflectionPageValidate, then DeflectionPageGetValues);
// false, the values unchanged, when it refuses them.
bool DeflectionPageAccept(CDeflectionPageHolder& holder, double& paneLimit, double& totalLimit,
                          double& factor);
void DestroyDeflectionPage(CDeflectionPageHolder& holder);
