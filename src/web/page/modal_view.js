'use strict';
// A view over the whole page (the printed pages, the Progress view) that has the keyboard while
// it is open: the rest of the page is inert, Tab and Shift+Tab go round its own controls, no key
// reaches the program, and Escape closes it, giving the focus back to where it was.
var Volandra = Volandra || {};

Volandra.ModalView = class {
  constructor(view) {
    this.view = view;
    this.returnFocus = null;
    // Before the page's own key handlers, which are on the document.
    window.addEventListener('keydown', (event) => {
      if (this.view.hidden) return;
      event.stopPropagation();
      if (event.key === 'Escape') {
        event.preventDefault();
        this.close();
      } else if (event.key === 'Tab') {
        this.goRound(event);
      }
    }, {capture: true});
  }

  // From the last control to the first and back, so that the focus never leaves the view.
  goRound(event) {
    const controls = [...this.view.querySelectorAll('button, a[href], [tabindex="0"]')]
        .filter((control) => !control.disabled && control.getClientRects().length > 0);
    if (controls.length === 0) return;
    const [first, last] = [controls[0], controls[controls.length - 1]];
    const at = document.activeElement;
    const inside = this.view.contains(at);
    if (event.shiftKey && (!inside || at === first)) {
      event.preventDefault();
      last.focus();
    } else if (!event.shiftKey && (!inside || at === last)) {
      event.preventDefault();
      first.focus();
    }
  }

  open(focus) {
    this.returnFocus = document.activeElement;
    for (const element of document.body.children) element.inert = element !== this.view;
    this.view.hidden = false;
    focus.focus();
  }

  close() {
    if (this.view.hidden) return;
    this.view.hidden = true;
    for (const element of document.body.children) element.inert = false;
    this.returnFocus?.focus();
  }
};
