'use strict';
// The printer's output: each job in the "Printed" list; opening one shows its pages (a form feed
// starts a new page) ready for the browser's print dialog, and offers the text as a download.
// While the pages are shown they have the keyboard (ModalView); Escape or Close goes back.
var Volandra = Volandra || {};

Volandra.PrintedList = class {
  constructor({list, view, pages, printButton, textLink, closeButton}) {
    this.list = list;
    this.view = view;
    this.pages = pages;
    this.textLink = textLink;
    this.closeButton = closeButton;
    this.url = null;
    this.modal = new Volandra.ModalView(view);
    printButton.addEventListener('click', () => window.print());
    closeButton.addEventListener('click', () => this.modal.close());
    window.addEventListener('afterprint', () => document.body.classList.remove('printing'));
    window.addEventListener('beforeprint', () => {
      if (!this.view.hidden) document.body.classList.add('printing');
    });
  }

  add(title, text) {
    const item = document.createElement('li');
    const button = document.createElement('button');
    button.className = 'job';
    const count = Volandra.PrintedList.pagesOf(text).length;
    button.textContent = title + ' (' + count + (count === 1 ? ' page)' : ' pages)');
    button.addEventListener('click', () => this.open(title, text));
    item.appendChild(button);
    this.list.appendChild(item);
  }

  // Lines end in CR LF; a form feed and its line end close a page.
  static pagesOf(text) {
    const pages = text.replace(/\r\n/g, '\n').split(/\f\n?/);
    if (pages.length > 1 && pages[pages.length - 1] === '') pages.pop();
    return pages;
  }

  open(title, text) {
    this.pages.replaceChildren(...Volandra.PrintedList.pagesOf(text).map((page) => {
      const pre = document.createElement('pre');
      pre.className = 'page';
      pre.textContent = page;
      return pre;
    }));
    if (this.url) URL.revokeObjectURL(this.url);
    this.url = URL.createObjectURL(new Blob([text], {type: 'text/plain;charset=utf-8'}));
    this.textLink.href = this.url;
    this.textLink.download = (title.replace(/[^A-Za-z0-9 _.-]+/g, '').trim() || 'printed') + '.txt';
    this.modal.open(this.closeButton);
  }
};
